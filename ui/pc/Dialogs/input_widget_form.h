/*
 * Builds the label, the line edit and the button box from top to bottom, all owned by the form.
 * The label stays empty until the dialog sets its text, and setupUi must run before any of the
 * pointers is used.
 */
#pragma once

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace Ui {

// One line of text under a label, with Ok and Cancel.
class inputWidget
{
public:
    QVBoxLayout* verticalLayout;
    QLabel* nameLabel;
    QLineEdit* nameEdit;
    QDialogButtonBox* buttonBox;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("inputWidget"));
        form->resize(230, 94);
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(10);
        verticalLayout->setContentsMargins(15, 8, 15, 4);

        nameLabel = new QLabel(form);
        nameLabel->setObjectName(QStringLiteral("nameLabel"));
        verticalLayout->addWidget(nameLabel);

        nameEdit = new QLineEdit(form);
        nameEdit->setObjectName(QStringLiteral("nameEdit"));
        nameEdit->setEchoMode(QLineEdit::Normal);
        verticalLayout->addWidget(nameEdit);

        buttonBox = new QDialogButtonBox(form);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        // The standard buttons bring their own texts and roles; the roles make the box emit
        // accepted for Ok and rejected for Cancel.
        buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        verticalLayout->addWidget(buttonBox);
    }
};

} // namespace Ui
