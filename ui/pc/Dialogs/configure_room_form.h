/*
 * Builds the widgets and layouts of the room dialog and gives them their texts. setupUi() has to
 * run first, as it creates the objects the public pointers refer to, and it ends by calling
 * retranslateUi(), which can be called again whenever the language changes. The form passed in
 * becomes the owner of the widgets, so nothing is deleted here. Both a create and a save button
 * are built, and the user of the class hides the one it does not need.
 */
#pragma once

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace Ui {

// The room dialog: name, private or public, password, history, the members to remove and the buttons.
class ConfigureRoomDialog
{
public:
    // The pointers hold no usable value until setupUi() has run, and they dangle once the form is
    // destroyed.
    QVBoxLayout* mainLayout;
    QLabel* nameLabel;
    QLineEdit* nameEdit;
    QRadioButton* privateRoomButton;
    QRadioButton* publicRoomButton;
    QLabel* passwordLabel;
    QLineEdit* passwordEdit;
    QCheckBox* enableHistory;
    QWidget* membersWidget;
    QVBoxLayout* membersLayout;
    QLabel* removeParticipantsLabel;
    QListView* membersList;
    QPushButton* removeButton;
    QHBoxLayout* horizontalLayout;
    QPushButton* createButton;
    QPushButton* editButton;
    QPushButton* cancelButton;

    // Meant to run once per form: a second call would create a second set of widgets, and a widget
    // cannot take another layout while it has one.
    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("ConfigureRoomDialog"));
        form->resize(263, 424);
        // At a width of 270, the margins of 16 on either side leave 238 pixels for the fields.
        form->setMaximumWidth(270);
        form->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        mainLayout = new QVBoxLayout(form);
        mainLayout->setObjectName(QStringLiteral("mainLayout"));
        // Keeps the window from becoming smaller than the layout's minimum, so that fields are not
        // cut off.
        mainLayout->setSizeConstraint(QLayout::SetMinimumSize);
        mainLayout->setContentsMargins(16, 16, 16, 16);

        nameLabel = new QLabel(form);
        nameLabel->setObjectName(QStringLiteral("nameLabel"));
        mainLayout->addWidget(nameLabel);
        nameEdit = new QLineEdit(form);
        nameEdit->setObjectName(QStringLiteral("nameEdit"));
        nameEdit->setMaxLength(128);
        mainLayout->addWidget(nameEdit);
        // Fixed spacers of 10 pixels set the groups of fields apart without growing with the
        // window.
        mainLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

        privateRoomButton = new QRadioButton(form);
        privateRoomButton->setObjectName(QStringLiteral("privateRoomButton"));
        // Private is the default, and it stays in force when no form is read or the form does not
        // say.
        privateRoomButton->setChecked(true);
        mainLayout->addWidget(privateRoomButton);
        // Radio buttons with the same parent exclude each other, so no button group is needed.
        // Moving one into another container would let both be checked.
        publicRoomButton = new QRadioButton(form);
        publicRoomButton->setObjectName(QStringLiteral("publicRoomButton"));
        mainLayout->addWidget(publicRoomButton);
        mainLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

        passwordLabel = new QLabel(form);
        passwordLabel->setObjectName(QStringLiteral("passwordLabel"));
        mainLayout->addWidget(passwordLabel);
        passwordEdit = new QLineEdit(form);
        passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
        passwordEdit->setEchoMode(QLineEdit::Password);
        passwordEdit->setMaxLength(128);
        passwordLabel->setBuddy(passwordEdit);
        mainLayout->addWidget(passwordEdit);
        mainLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

        enableHistory = new QCheckBox(form);
        enableHistory->setObjectName(QStringLiteral("enableHistory"));
        mainLayout->addWidget(enableHistory);

        // Gathers the label, list and button for removing members in one container, so that a
        // single call can hide or disable them together.
        membersWidget = new QWidget(form);
        membersWidget->setObjectName(QStringLiteral("membersWidget"));
        membersLayout = new QVBoxLayout(membersWidget);
        membersLayout->setObjectName(QStringLiteral("membersLayout"));
        // Zero at the sides lines the list up with the fields above; top and bottom keep the
        // margins the style gave them.
        membersLayout->setContentsMargins(
            0, membersLayout->contentsMargins().top(), 0, membersLayout->contentsMargins().bottom());
        removeParticipantsLabel = new QLabel(membersWidget);
        removeParticipantsLabel->setObjectName(QStringLiteral("removeParticipantsLabel"));
        removeParticipantsLabel->setMargin(0);
        membersLayout->addWidget(removeParticipantsLabel);
        membersList = new QListView(membersWidget);
        membersList->setObjectName(QStringLiteral("membersList"));
        // The height limit of 130 keeps a long member list from stretching the dialog; the list
        // scrolls instead.
        membersList->setMaximumSize(QSize(250, 130));
        membersLayout->addWidget(membersList);
        removeButton = new QPushButton(membersWidget);
        removeButton->setObjectName(QStringLiteral("removeButton"));
        // Aligned left, the button keeps its natural width instead of filling the row.
        membersLayout->addWidget(removeButton, 0, Qt::AlignLeft);
        mainLayout->addWidget(membersWidget);

        mainLayout->addItem(new QSpacerItem(20, 6, QSizePolicy::Minimum, QSizePolicy::Fixed));
        // Has no parent yet; addLayout() below places it inside the main layout. The buttons get
        // the form as parent, since a layout cannot be the parent of a widget.
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        // The expanding spacer takes up the free width and pushes the buttons to the right. A
        // hidden button takes no room in the row.
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        createButton = new QPushButton(form);
        createButton->setObjectName(QStringLiteral("createButton"));
        horizontalLayout->addWidget(createButton);
        editButton = new QPushButton(form);
        editButton->setObjectName(QStringLiteral("editButton"));
        horizontalLayout->addWidget(editButton);
        cancelButton = new QPushButton(form);
        cancelButton->setObjectName(QStringLiteral("cancelButton"));
        horizontalLayout->addWidget(cancelButton);
        mainLayout->addLayout(horizontalLayout);

        // Comes last, because it uses the widgets created above.
        retranslateUi(form);
    }

    // Replaces labels, captions and the placeholder but not the contents of the edits, so typed
    // text survives a change of language. The context string is part of the key for looking up
    // translations and must match the catalogue.
    void retranslateUi(QWidget* form)
    {
        // Overwrites the window title on each call, so a form with another title has to set it
        // again afterwards.
        form->setWindowTitle(QCoreApplication::translate("ConfigureRoomDialog", "Edit Room"));
        nameLabel->setText(QCoreApplication::translate("ConfigureRoomDialog", "Name"));
        privateRoomButton->setText(QCoreApplication::translate("ConfigureRoomDialog", "Private Room"));
        publicRoomButton->setText(QCoreApplication::translate("ConfigureRoomDialog", "Public Room"));
        passwordLabel->setText(QCoreApplication::translate("ConfigureRoomDialog", "Password (optional)"));
        // Shows only while the field is empty and is not part of its text().
        passwordEdit->setPlaceholderText(QCoreApplication::translate("ConfigureRoomDialog", "No password"));
        enableHistory->setText(QCoreApplication::translate("ConfigureRoomDialog", "Enable History"));
        removeParticipantsLabel->setText(
            QCoreApplication::translate("ConfigureRoomDialog", "Remove participants from room:"));
        removeButton->setText(QCoreApplication::translate("ConfigureRoomDialog", "Remove"));
        createButton->setText(QCoreApplication::translate("ConfigureRoomDialog", "Create"));
        editButton->setText(QCoreApplication::translate("ConfigureRoomDialog", "Save"));
        cancelButton->setText(QCoreApplication::translate("ConfigureRoomDialog", "Cancel"));
    }
};

} // namespace Ui
