/*
 * Builds the empty frame of a popup: the outer layout holds a single row, in which the contents
 * layout stands between two spacers. setupUi runs once per window, which then owns the layouts;
 * afterwards only popupContentsLayout is refilled.
 */
#pragma once

#include <QHBoxLayout>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace Ui {

// The frame of a popup: content between two spacers, framed by small margins.
class PopupWindow
{
public:
    QVBoxLayout* verticalLayout;
    QHBoxLayout* popupControlLayout;
    QSpacerItem* horizontalSpacer;
    QVBoxLayout* popupContentsLayout;
    QSpacerItem* horizontalSpacer_2;

    void setupUi(QWidget* popup)
    {
        // Keeps a name that the window already has.
        if (popup->objectName().isEmpty())
            popup->setObjectName(QStringLiteral("PopupWindow"));
        popup->resize(106, 64);
        verticalLayout = new QVBoxLayout(popup);
        verticalLayout->setSpacing(0);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        popupControlLayout = new QHBoxLayout();
        popupControlLayout->setSpacing(0);
        popupControlLayout->setObjectName(QStringLiteral("popupControlLayout"));
        // Zero wide and not allowed to grow, so the width goes to the content; its 20 pixels of
        // height keep an empty row from collapsing.
        horizontalSpacer = new QSpacerItem(0, 20, QSizePolicy::Maximum, QSizePolicy::Minimum);
        popupControlLayout->addItem(horizontalSpacer);
        popupContentsLayout = new QVBoxLayout();
        popupContentsLayout->setSpacing(0);
        popupContentsLayout->setObjectName(QStringLiteral("popupContentsLayout"));
        popupContentsLayout->setSizeConstraint(QLayout::SetNoConstraint);
        // -1: the style's default margin.
        popupContentsLayout->setContentsMargins(5, -1, 5, 5);
        popupControlLayout->addLayout(popupContentsLayout);
        horizontalSpacer_2 = new QSpacerItem(0, 20, QSizePolicy::Maximum, QSizePolicy::Minimum);
        popupControlLayout->addItem(horizontalSpacer_2);
        verticalLayout->addLayout(popupControlLayout);
        // The single row takes all the height of the window.
        verticalLayout->setStretch(0, 1);
        // Connects slots by object name, so it has to run after the names are set.
        QMetaObject::connectSlotsByName(popup);
    }
};

} // namespace Ui
