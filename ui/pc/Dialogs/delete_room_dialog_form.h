/*
 * Creates the widgets of the room deletion question, stacked as label, checkbox and button row,
 * and gives them their texts. The pointers are unset until setupUi has run, and the widgets belong
 * to the form, which deletes them. Nothing is connected here; the dialog does that after setupUi.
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

// The question, "Always ask" and Delete / Cancel.
class ConfirmRoomDeletion
{
public:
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
            form->setObjectName(QStringLiteral("ConfirmRoomDeletion"));
        form->resize(292, 83);
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        label = new QLabel(form);
        label->setObjectName(QStringLiteral("label"));
        // The room's name is whatever its owner typed.
        label->setTextFormat(Qt::PlainText);
        verticalLayout->addWidget(label);
        alwaysAskCheckBox = new QCheckBox(form);
        alwaysAskCheckBox->setObjectName(QStringLiteral("alwaysAskCheckBox"));
        // Ticked from the start, so a user who only clicks a button goes on being asked.
        alwaysAskCheckBox->setChecked(true);
        verticalLayout->addWidget(alwaysAskCheckBox);
        // Created without a parent; addLayout below hands it to the vertical layout.
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        // The expanding spacer takes the spare width and pushes both buttons to the end of the
        // row.
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        yesButton = new QPushButton(form);
        yesButton->setObjectName(QStringLiteral("yesButton"));
        horizontalLayout->addWidget(yesButton);
        noButton = new QPushButton(form);
        noButton->setObjectName(QStringLiteral("noButton"));
        horizontalLayout->addWidget(noButton);
        verticalLayout->addLayout(horizontalLayout);
        // Comes last because it writes to widgets that must already exist.
        retranslateUi(form);
    }

    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("ConfirmRoomDeletion", "Delete Room?"));
        // Has no room name; the dialog overwrites it after each call.
        label->setText(QCoreApplication::translate("ConfirmRoomDeletion", "Are you sure you want to delete ?"));
        alwaysAskCheckBox->setText(
            QCoreApplication::translate("ConfirmRoomDeletion", "Always ask before deleting room"));
        yesButton->setText(QCoreApplication::translate("ConfirmRoomDeletion", "Delete"));
        noButton->setText(QCoreApplication::translate("ConfirmRoomDeletion", "Cancel"));
    }
};

} // namespace Ui
