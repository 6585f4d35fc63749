/*
 * Lays out the password form as a vertical stack: the error line, a labelled password field and a
 * centred pair of buttons. setupUi creates the widgets inside the given form, which owns them from
 * then on, and finishes with retranslateUi. That method may be called again for each language
 * change, but only after setupUi, since it writes through the pointers set there.
 */
#pragma once

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace Ui {

// Why the room refused, the password field and OK / Cancel.
class ChatroomPassword
{
public:
    // None of these pointers has a value before setupUi, and none owns its object: widgets and
    // layouts are deleted with the form.
    QVBoxLayout* verticalLayout;
    QLabel* errorLabel;
    QFormLayout* passwordLayout;
    QLabel* label;
    QLineEdit* passwordEdit;
    QHBoxLayout* horizontalLayout;
    QPushButton* okButton;
    QPushButton* cancelButton;

    void setupUi(QWidget* form)
    {
        // A name the caller has already given to the form is kept.
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("ChatroomPassword"));
        form->resize(294, 147);
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        errorLabel = new QLabel(form);
        errorLabel->setObjectName(QStringLiteral("errorLabel"));
        // Plain text keeps Qt from reading markup into a message; it is shown as written.
        errorLabel->setTextFormat(Qt::PlainText);
        verticalLayout->addWidget(errorLabel);
        verticalLayout->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed));
        passwordLayout = new QFormLayout();
        passwordLayout->setObjectName(QStringLiteral("passwordLayout"));
        label = new QLabel(form);
        label->setObjectName(QStringLiteral("label"));
        passwordLayout->setWidget(0, QFormLayout::LabelRole, label);
        passwordEdit = new QLineEdit(form);
        passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
        passwordEdit->setEchoMode(QLineEdit::Password);
        passwordLayout->setWidget(0, QFormLayout::FieldRole, passwordEdit);
        verticalLayout->addLayout(passwordLayout);
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        // This stretch and its twin after the Cancel button share the spare width equally, which
        // keeps the buttons in the middle.
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        okButton = new QPushButton(form);
        okButton->setObjectName(QStringLiteral("okButton"));
        horizontalLayout->addWidget(okButton);
        cancelButton = new QPushButton(form);
        cancelButton->setObjectName(QStringLiteral("cancelButton"));
        horizontalLayout->addWidget(cancelButton);
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addLayout(horizontalLayout);
        // Comes last because it sets texts on widgets made above.
        retranslateUi(form);
    }

    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("ChatroomPassword", "Form"));
        // Only a placeholder: an owner with a message of its own has to set it again after each
        // call.
        errorLabel->setText(QCoreApplication::translate("ChatroomPassword", "Error:"));
        label->setText(QCoreApplication::translate("ChatroomPassword", "Password"));
        okButton->setText(QCoreApplication::translate("ChatroomPassword", "OK"));
        cancelButton->setText(QCoreApplication::translate("ChatroomPassword", "Cancel"));
    }
};

} // namespace Ui
