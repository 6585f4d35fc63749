/*
 * Builds the inside of the message box on a dialog the caller supplies: the text with the check
 * box below it, and under both the button row. setupUi() creates the widgets, nests the layouts
 * and calls retranslateUi() near its end. MessageWindow then replaces the buttons, the check box
 * caption and the minimum size, so the values here are only the starting state.
 */
#pragma once

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Ui {

// The inner dialog of the message box: the text, the "Never ask again" box and a centred button row.
class messageWindowDialog
{
public:
    // Valid after setupUi() and only as long as the dialog lives, which owns all of them through
    // its layouts and children.
    QVBoxLayout* verticalLayout;
    QHBoxLayout* horizontalLayout_3;
    QVBoxLayout* verticalLayout_2;
    QLabel* messageText;
    QHBoxLayout* horizontalLayout_2;
    QCheckBox* newerAskAgain;
    QSpacerItem* horizontalSpacer;
    QHBoxLayout* horizontalLayout;
    QSpacerItem* horizontalSpacer_2;
    QDialogButtonBox* buttonBox;
    QSpacerItem* horizontalSpacer_3;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("messageWindowDialog"));
        dialog->resize(179, 117);
        dialog->setSizePolicy(QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding));
        // Limits the width to 500 so that long messages wrap; 16777215 is Qt's largest widget
        // size, which leaves the height free.
        dialog->setMaximumSize(QSize(500, 16777215));
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setSpacing(12);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        horizontalLayout_3 = new QHBoxLayout();
        horizontalLayout_3->setSpacing(2);
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
        verticalLayout_2 = new QVBoxLayout();
        verticalLayout_2->setSpacing(3);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        // A margin of -1 means the default, which is 0 for a layout nested in another.
        verticalLayout_2->setContentsMargins(0, -1, -1, -1);
        messageText = new QLabel(dialog);
        messageText->setObjectName(QStringLiteral("messageText"));
        messageText->setSizePolicy(QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred));
        // Messages may contain names or other text from elsewhere; as plain text, any markup in
        // them is shown literally.
        messageText->setTextFormat(Qt::PlainText);
        messageText->setScaledContents(false);
        messageText->setWordWrap(true);
        // Equals the left margin of horizontalLayout_2 below, so that the check box lines up with
        // the text.
        messageText->setIndent(9);
        messageText->setTextInteractionFlags(Qt::NoTextInteraction);
        verticalLayout_2->addWidget(messageText);
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(9, 9, -1, -1);
        newerAskAgain = new QCheckBox(dialog);
        newerAskAgain->setObjectName(QStringLiteral("newerAskAgain"));
        horizontalLayout_2->addWidget(newerAskAgain);
        verticalLayout_2->addLayout(horizontalLayout_2);
        horizontalLayout_3->addLayout(verticalLayout_2);
        horizontalSpacer = new QSpacerItem(0, 20, QSizePolicy::Minimum, QSizePolicy::Minimum);
        horizontalLayout_3->addItem(horizontalSpacer);
        verticalLayout->addLayout(horizontalLayout_3);
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        // This spacer and its twin after the button box share the spare width equally, which keeps
        // the buttons in the middle.
        horizontalSpacer_2 = new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer_2);
        buttonBox = new QDialogButtonBox(dialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setStandardButtons(QDialogButtonBox::Ok);
        buttonBox->setCenterButtons(true);
        horizontalLayout->addWidget(buttonBox);
        horizontalSpacer_3 = new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer_3);
        verticalLayout->addLayout(horizontalLayout);
        // Row 0 is the text part: it takes any extra height, while the button row keeps its own.
        verticalLayout->setStretch(0, 1);
        retranslateUi(dialog);
        // Connects slots named on_object_signal by object name, so it has to follow the naming
        // above. A plain QDialog has no such slots, and nothing is connected for it.
        QMetaObject::connectSlotsByName(dialog);
    }

    // Run again later, this would overwrite the caption that MessageWindow sets after setupUi().
    void retranslateUi(QDialog*)
    {
        newerAskAgain->setText(QCoreApplication::translate("messageWindowDialog", "CheckBox"));
    }
};

} // namespace Ui
