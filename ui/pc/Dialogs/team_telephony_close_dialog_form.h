/*
 * Builds the widgets of the close confirmation in code. setupUi creates and arranges them and ends
 * with retranslateUi, which can be called again after a language change. The label's text is left
 * to the dialog.
 */
#pragma once

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace Ui {

// The warning, "Always ask" and Yes / No.
class ConfirmTeamTelephonyWindowClose
{
public:
    // These are set by setupUi and owned by the form through Qt's parent links, so they must not
    // be deleted here or used after the form is gone.
    QVBoxLayout* verticalLayout;
    QLabel* label;
    QCheckBox* alwaysAskCheckBox;
    QHBoxLayout* horizontalLayout;
    QPushButton* yesButton;
    QPushButton* noButton;

    void setupUi(QWidget* form)
    {
        // A name the caller has already given the form is kept.
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("ConfirmTeamTelephonyWindowClose"));
        form->resize(500, 150);
        // The width cannot grow past the initial 500, but the height can go from 150 up to 600 for
        // longer wrapped text.
        form->setMaximumSize(QSize(500, 600));
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        label = new QLabel(form);
        label->setObjectName(QStringLiteral("label"));
        // Plain text keeps the message's blank line, which rich text would fold into a space.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        // A label takes no focus by default; this lets keyboard users reach the warning.
        label->setFocusPolicy(Qt::TabFocus);
        verticalLayout->addWidget(label);
        verticalLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
        alwaysAskCheckBox = new QCheckBox(form);
        alwaysAskCheckBox->setObjectName(QStringLiteral("alwaysAskCheckBox"));
        // Pressing Yes without touching the box therefore stores true.
        alwaysAskCheckBox->setChecked(true);
        verticalLayout->addWidget(alwaysAskCheckBox);
        // Made without a parent; addLayout below hands it over to verticalLayout.
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        yesButton = new QPushButton(form);
        yesButton->setObjectName(QStringLiteral("yesButton"));
        horizontalLayout->addWidget(yesButton);
        noButton = new QPushButton(form);
        noButton->setObjectName(QStringLiteral("noButton"));
        horizontalLayout->addWidget(noButton);
        verticalLayout->addLayout(horizontalLayout);
        // Must come last, as it uses the check box and both buttons.
        retranslateUi(form);
    }

    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("ConfirmTeamTelephonyWindowClose", "Warning"));
        alwaysAskCheckBox->setText(QCoreApplication::translate(
            "ConfirmTeamTelephonyWindowClose", "Always ask before closing the TeamTelephony window"));
        yesButton->setText(QCoreApplication::translate("ConfirmTeamTelephonyWindowClose", "Yes"));
        noButton->setText(QCoreApplication::translate("ConfirmTeamTelephonyWindowClose", "No"));
    }
};

} // namespace Ui
