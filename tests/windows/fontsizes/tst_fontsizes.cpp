// The shared controls take their text sizes from the theme they are handed: no size of their own
// and no warning while it is missing, the theme's named size once it is there.
#include "../../common/qmlwarnings.h"
#include "../../common/testmain.h"

#include "libqml/utils/font_sizes.h"
#include "libqml/utils/style.h"

#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScopedPointer>
#include <QTest>

using QML::FontSizes;

namespace {

// The pixel sizes of the fonts of the item and the items below it; -1 for a font sized in points.
QList<int> fontPixelSizes(QQuickItem* item)
{
    QList<QQuickItem*> items = item->findChildren<QQuickItem*>();
    items.prepend(item);
    QList<int> sizes;
    for (QQuickItem* each : items) {
        const QVariant font = each->property("font");
        if (font.userType() == QMetaType::QFont)
            sizes << font.value<QFont>().pixelSize();
    }
    return sizes;
}

} // namespace

class TestFontSizes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Engine.addImportPath(QStringLiteral("qrc:/modules")); }

    void controlFollowsTheme_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("expected");
        QTest::newRow("button") << "Button" << FontSizes::KBodyLarge;
        QTest::newRow("check box") << "CheckBox" << FontSizes::KBody;
        QTest::newRow("link") << "Link" << FontSizes::KBody;
        QTest::newRow("text field") << "TextField" << FontSizes::KBodyLarge;
        QTest::newRow("settings switch") << "SettingsSwitch" << FontSizes::KBodyLarge;
        QTest::newRow("window menu bar") << "WindowMenuBar" << FontSizes::KBody;
    }
    void controlFollowsTheme()
    {
        QFETCH(QString, control);
        QFETCH(int, expected);
        TestSupport::QmlWarnings warnings(&m_Engine);
        QML::Style theme;
        QQmlComponent component(&m_Engine);
        component.setData(
            QStringLiteral("import QtQuick 2.5\nimport Kelvandor.Controls 2.0\n%1 {}\n").arg(control).toUtf8(),
            QUrl(QStringLiteral("qrc:/fontsizes/%1Host.qml").arg(control)));
        QScopedPointer<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(item, qPrintable(component.errorString()));

        QVERIFY2(!fontPixelSizes(item.data()).contains(expected), qPrintable(control));
        QVERIFY(item->setProperty("theme", QVariant::fromValue<QObject*>(&theme)));
        QVERIFY2(fontPixelSizes(item.data()).contains(expected), qPrintable(control));
        QCOMPARE(warnings.seen, QStringList());
    }

private:
    QQmlEngine m_Engine;
};

SOFTPHONE_TEST_MAIN_GUI(TestFontSizes)
#include "tst_fontsizes.moc"
