/*
 * Builds the widgets of the password popup in code and leaves their behaviour to the class that
 * uses them. setupUi has to run before anything else, since it creates the objects the members
 * point to; it fills the three password rows through addRow and sets the fixed captions through
 * retranslateUi, which may be called again after a language change. Nothing is hidden here, so the
 * user of the form decides which parts show.
 */
#pragma once

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace Ui {

// The password popup's content: the message, the three password rows, the warning, "Remember
// Password", the help link and a centred OK/Cancel row.
class passwordChange
{
public:
    // These pointers have no value until setupUi has run. The widgets belong to the form given
    // there, so destroying this object frees none of them, and the pointers are invalid once the
    // form is gone.
    QVBoxLayout* verticalLayout;
    QLabel* textLabel;
    QSpacerItem* verticalSpacer;
    // Holds the three password rows, so a single setVisible shows or hides them together.
    QWidget* inputWidget;
    QVBoxLayout* inputLayout;
    QHBoxLayout* oldPassLayout;
    QLabel* oldPassLabel;
    QLineEdit* oldPassEdit;
    QHBoxLayout* newPassLayout;
    QLabel* newPassLabel3;
    QLineEdit* newPassEdit;
    QHBoxLayout* newPass2Layout;
    QLabel* newPassLabel2;
    QLineEdit* newPassEdit2;
    QLabel* warningLabel;
    QCheckBox* rememberPwdcheckBox;
    QLabel* forgotPwdLink;
    QSpacerItem* verticalSpacer_2;
    QDialogButtonBox* buttons;

    void setupUi(QWidget* form)
    {
        // A name the caller has already given is kept.
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("passwordChange"));
        form->resize(339, 314);
        form->setMinimumSize(QSize(333, 110));
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

        textLabel = new QLabel(form);
        textLabel->setObjectName(QStringLiteral("textLabel"));
        textLabel->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
        textLabel->setWordWrap(true);
        // A label takes no keyboard focus by default; this lets Tab reach the message, which helps
        // users of screen readers.
        textLabel->setFocusPolicy(Qt::TabFocus);
        verticalLayout->addWidget(textLabel);

        verticalSpacer = new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed);
        verticalLayout->addItem(verticalSpacer);

        inputWidget = new QWidget(form);
        inputWidget->setObjectName(QStringLiteral("inputWidget"));
        inputLayout = new QVBoxLayout(inputWidget);
        inputLayout->setObjectName(QStringLiteral("inputLayout"));
        // Without margins of its own the group lines up with the widgets above and below it.
        inputLayout->setContentsMargins(0, 0, 0, 0);
        // addRow appends to inputLayout, so the layout must exist by now, and the order of the
        // calls is the order of the rows on screen.
        oldPassLayout = addRow(
            inputWidget, QStringLiteral("oldPassLabel"), &oldPassLabel, QStringLiteral("oldPassEdit"), &oldPassEdit);
        newPassLayout = addRow(
            inputWidget, QStringLiteral("newPassLabel3"), &newPassLabel3, QStringLiteral("newPassEdit"), &newPassEdit);
        newPass2Layout = addRow(inputWidget, QStringLiteral("newPassLabel2"), &newPassLabel2,
            QStringLiteral("newPassEdit2"), &newPassEdit2);
        verticalLayout->addWidget(inputWidget);

        warningLabel = new QLabel(form);
        warningLabel->setObjectName(QStringLiteral("warningLabel"));
        warningLabel->setWordWrap(true);
        // Red whether or not the window is active, grey once the label is disabled. The colour is
        // set for each group because a palette keeps them apart.
        QPalette palette = warningLabel->palette();
        palette.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 0));
        palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 0));
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
        warningLabel->setPalette(palette);
        verticalLayout->addWidget(warningLabel);

        rememberPwdcheckBox = new QCheckBox(form);
        rememberPwdcheckBox->setObjectName(QStringLiteral("rememberPwdcheckBox"));
        verticalLayout->addWidget(rememberPwdcheckBox);

        forgotPwdLink = new QLabel(form);
        forgotPwdLink->setObjectName(QStringLiteral("forgotPwdLink"));
        verticalLayout->addWidget(forgotPwdLink);

        verticalSpacer_2 = new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed);
        verticalLayout->addItem(verticalSpacer_2);

        buttons = new QDialogButtonBox(form);
        buttons->setObjectName(QStringLiteral("buttons"));
        buttons->setOrientation(Qt::Horizontal);
        // The box creates these buttons itself and gives them standard captions; they are reached
        // through button() and not through members of this class.
        buttons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        buttons->setCenterButtons(true);
        verticalLayout->addWidget(buttons);

        // Has to come after all the widgets are created, because it writes to five of them.
        retranslateUi(form);
        QMetaObject::connectSlotsByName(form);
    }

    // Covers the fixed captions only. The message, the warning and the button captions depend on
    // the popup's state and are left to its owner.
    void retranslateUi(QWidget*)
    {
        oldPassLabel->setText(QCoreApplication::translate("passwordChange", "Current Password"));
        newPassLabel3->setText(QCoreApplication::translate("passwordChange", "New Password"));
        newPassLabel2->setText(QCoreApplication::translate("passwordChange", "Verify New Password"));
        rememberPwdcheckBox->setText(QCoreApplication::translate("passwordChange", "Remember Password"));
        forgotPwdLink->setText(QCoreApplication::translate("passwordChange", "Forgot Password?"));
    }

private:
    // Adds one caption and masked edit to inputLayout and hands both back through the pointer
    // arguments, which must not be null. The parent should be the widget that inputLayout is
    // installed on, as the layout manages that widget's children.
    QHBoxLayout* addRow(
        QWidget* parent, const QString& labelName, QLabel** label, const QString& editName, QLineEdit** edit)
    {
        auto* row = new QHBoxLayout();
        *label = new QLabel(parent);
        (*label)->setObjectName(labelName);
        row->addWidget(*label);
        *edit = new QLineEdit(parent);
        (*edit)->setObjectName(editName);
        (*edit)->setMinimumSize(QSize(0, 20));
        (*edit)->setEchoMode(QLineEdit::Password);
        row->addWidget(*edit);
        // The row was created without a parent; from here on inputLayout owns it.
        inputLayout->addLayout(row);
        return row;
    }
};

} // namespace Ui
