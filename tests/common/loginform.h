#pragma once

// The login window's form, filled in as a user does.

#include "demosession.h"
#include "quickitems.h"

#include "application.h"
#include "libqml/components/loginwindow.h"

#include <QKeySequence>
#include <QQuickItem>
#include <QString>
#include <QTest>

namespace TestSupport {
namespace Login {

inline QQuickItem* formItem(const char* name)
{
    QML::LoginWindow* window = Demo::app()->loginWindow();
    return window ? findItem(window->contentItem(), QString::fromLatin1(name)) : nullptr;
}

// Replaces a field's text as a user does: click into it, select all, type.
inline bool typeInto(const char* name, const char* property, const QString& text)
{
    QML::LoginWindow* window = Demo::app()->loginWindow();
    QQuickItem* field = formItem(name);
    if (!field || !field->isVisible() || !click(window, field))
        return false;
    QTest::keySequence(window, QKeySequence::SelectAll);
    QTest::keyClick(window, Qt::Key_Delete);
    typeText(window, text);
    return field->property(property).toString() == text;
}

} // namespace Login
} // namespace TestSupport
