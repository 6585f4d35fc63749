/*
 * Builds the widgets of the credentials popup: an explanation, two captioned edits and a row of
 * buttons. setupUi must run first, as it creates what the members point to, and it ends with
 * retranslateUi for the two field captions. Connecting the buttons and filling in the remaining
 * texts is left to the owner.
 */
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Ui {

// The credentials popup's content: the explanation on top, the user name and password rows and a
// centred OK/Cancel row.
class credentialsDialog
{
public:
    // Unset until setupUi has run; afterwards the objects belong to the form and are deleted with
    // it.
    QVBoxLayout* verticalLayout;
    QLabel* titleLabel;
    QLabel* usernameLabel;
    QLineEdit* usernameEdit;
    QLabel* passwordLabel;
    QLineEdit* passwordEdit;
    QHBoxLayout* horizontalLayout;
    QPushButton* okButton;
    QPushButton* cancelButton;

    void setupUi(QDialog* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("credentialsDialog"));
        // The starting size lies within the limits below: 333 is the least width, and 241 is
        // between the heights 220 and 300.
        form->resize(333, 241);
        form->setMinimumSize(QSize(333, 220));
        form->setMaximumSize(QSize(400, 300));
        form->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(5);
        verticalLayout->setContentsMargins(10, 10, 10, 10);

        titleLabel = new QLabel(form);
        titleLabel->setObjectName(QStringLiteral("titleLabel"));
        titleLabel->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
        titleLabel->setWordWrap(true);
        // The stretch of 1 gives spare height to the explanation, so the rows below stay together
        // at the bottom.
        verticalLayout->addWidget(titleLabel, 1);

        usernameLabel = new QLabel(form);
        usernameLabel->setObjectName(QStringLiteral("usernameLabel"));
        verticalLayout->addWidget(usernameLabel);
        usernameEdit = new QLineEdit(form);
        usernameEdit->setObjectName(QStringLiteral("usernameEdit"));
        verticalLayout->addWidget(usernameEdit);

        passwordLabel = new QLabel(form);
        passwordLabel->setObjectName(QStringLiteral("passwordLabel"));
        verticalLayout->addWidget(passwordLabel);
        passwordEdit = new QLineEdit(form);
        passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
        // Masks what is typed, including a password the owner fills in beforehand.
        passwordEdit->setEchoMode(QLineEdit::Password);
        verticalLayout->addWidget(passwordEdit);

        // Created without a parent; addLayout below hands it to verticalLayout.
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        // This expanding spacer and its twin after the buttons share the free width equally, which
        // keeps the pair centred.
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        okButton = new QPushButton(form);
        okButton->setObjectName(QStringLiteral("okButton"));
        horizontalLayout->addWidget(okButton);
        cancelButton = new QPushButton(form);
        cancelButton->setObjectName(QStringLiteral("cancelButton"));
        horizontalLayout->addWidget(cancelButton);
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addLayout(horizontalLayout);

        retranslateUi(form);
    }

    // Leaves out the explanation and the OK and Cancel captions, so calling it again does not
    // touch what the owner has set there.
    void retranslateUi(QDialog*)
    {
        usernameLabel->setText(QCoreApplication::translate("credentialsDialog", "Username"));
        passwordLabel->setText(QCoreApplication::translate("credentialsDialog", "Password"));
    }
};

} // namespace Ui
