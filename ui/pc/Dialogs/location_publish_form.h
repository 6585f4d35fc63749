/*
 * Builds the widgets of a location form on a QWidget the caller supplies, and sets their texts.
 * setupUi() creates and lays out everything, then calls retranslateUi(), which can run again on
 * its own after a change of language. The class holds pointers only and connects no signals, so
 * reacting to the buttons and filling timeComboBox and locationToPublish are left to the code that
 * uses the form.
 */
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace Ui {

// The "My Location" form: automatic or manual location, a time zone, and the answer buttons.
class LocationPublishDialog
{
public:
    // Set by setupUi() and valid from then until the form is destroyed: Qt's parent-child tree
    // owns the widgets and layouts and deletes them with it.
    QVBoxLayout* verticalLayout;
    QLabel* label;
    QRadioButton* autoLocation;
    QRadioButton* manualLocation;
    QButtonGroup* buttonGroup;
    QGridLayout* gridLayout;
    QLineEdit* regionEdit;
    QComboBox* timeComboBox;
    QCheckBox* dstCheckBox;
    QCheckBox* alwaysAskCheckbox;
    QFrame* line;
    QLabel* locationToPublish;
    QHBoxLayout* buttonLayout;
    QPushButton* setLocationButton;
    QPushButton* clearLocationButton;

    // Needs a form that has no layout yet, as a widget takes only one top-level layout; so call it
    // once per form.
    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("LocationPublishDialog"));
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

        label = new QLabel(form);
        label->setObjectName(QStringLiteral("label"));
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        verticalLayout->addWidget(label);

        autoLocation = new QRadioButton(form);
        autoLocation->setObjectName(QStringLiteral("autoLocation"));
        autoLocation->setChecked(true);
        verticalLayout->addWidget(autoLocation);

        manualLocation = new QRadioButton(form);
        manualLocation->setObjectName(QStringLiteral("manualLocation"));
        verticalLayout->addWidget(manualLocation);

        buttonGroup = new QButtonGroup(form);
        buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
        // The group is exclusive by default. autoLocation joins it already checked, so it is the
        // group's checked button from the start, and choosing manualLocation clears it.
        buttonGroup->addButton(autoLocation);
        buttonGroup->addButton(manualLocation);

        // Created without a parent; addLayout() below hands it to verticalLayout. The left margin
        // of 20 sets the manual fields in under their radio button.
        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(20, 0, 0, 0);
        regionEdit = new QLineEdit(form);
        regionEdit->setObjectName(QStringLiteral("regionEdit"));
        regionEdit->setMaxLength(100);
        regionEdit->setMinimumWidth(240);
        gridLayout->addWidget(regionEdit, 0, 0);
        timeComboBox = new QComboBox(form);
        timeComboBox->setObjectName(QStringLiteral("timeComboBox"));
        timeComboBox->setMinimumWidth(100);
        // With the policy below, the width hint comes from 40 characters plus an icon and not from
        // the entries, so a long entry cannot widen the form.
        timeComboBox->setMinimumContentsLength(40);
        timeComboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        gridLayout->addWidget(timeComboBox, 0, 1);
        dstCheckBox = new QCheckBox(form);
        dstCheckBox->setObjectName(QStringLiteral("dstCheckBox"));
        // Starts disabled, and choosing a radio button does not change that here; the code that
        // uses the form has to enable it.
        dstCheckBox->setEnabled(false);
        gridLayout->addWidget(dstCheckBox, 1, 0, 1, 2);
        verticalLayout->addLayout(gridLayout);

        alwaysAskCheckbox = new QCheckBox(form);
        alwaysAskCheckbox->setObjectName(QStringLiteral("alwaysAskCheckbox"));
        alwaysAskCheckbox->setChecked(true);
        verticalLayout->addWidget(alwaysAskCheckbox);

        line = new QFrame(form);
        line->setObjectName(QStringLiteral("line"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        verticalLayout->addWidget(line);

        locationToPublish = new QLabel(form);
        locationToPublish->setObjectName(QStringLiteral("locationToPublish"));
        locationToPublish->setTextFormat(Qt::PlainText);
        locationToPublish->setWordWrap(true);
        verticalLayout->addWidget(locationToPublish);

        buttonLayout = new QHBoxLayout();
        buttonLayout->setObjectName(QStringLiteral("buttonLayout"));
        // Takes up the spare width, which pushes both buttons to the right edge; the layout owns
        // the item.
        buttonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        setLocationButton = new QPushButton(form);
        setLocationButton->setObjectName(QStringLiteral("setLocationButton"));
        setLocationButton->setDefault(true);
        buttonLayout->addWidget(setLocationButton);
        clearLocationButton = new QPushButton(form);
        clearLocationButton->setObjectName(QStringLiteral("clearLocationButton"));
        buttonLayout->addWidget(clearLocationButton);
        verticalLayout->addLayout(buttonLayout);

        retranslateUi(form);
    }

    // Dereferences the widgets, so it must follow setupUi(). It leaves timeComboBox and
    // locationToPublish alone: what the caller put there stays as it is.
    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("LocationPublishDialog", "My Location"));
        label->setText(QCoreApplication::translate("LocationPublishDialog",
            "Your location is automatically determined when a location change is detected. You can choose to "
            "publish the automatically determined location or manually set the location description and time "
            "zone."));
        autoLocation->setText(QCoreApplication::translate("LocationPublishDialog", "Use auto location"));
        manualLocation->setText(QCoreApplication::translate("LocationPublishDialog", "Use manual location"));
        regionEdit->setPlaceholderText(QCoreApplication::translate("LocationPublishDialog", "Set Location"));
        // Copies the placeholder just set, so the order matters: the other way round, the
        // description would be empty on the first run and one language behind later.
        regionEdit->setAccessibleDescription(regionEdit->placeholderText());
        dstCheckBox->setText(
            QCoreApplication::translate("LocationPublishDialog", "Adjust for Daylight Savings Time (DST)"));
        alwaysAskCheckbox->setText(QCoreApplication::translate(
            "LocationPublishDialog", "Always ask before publishing new location information"));
        setLocationButton->setText(QCoreApplication::translate("LocationPublishDialog", "Publish Location"));
        clearLocationButton->setText(QCoreApplication::translate("LocationPublishDialog", "No Location"));
    }
};

} // namespace Ui
