// The contact list keeps the order the user has: with no choice stored it is by last name, and a visit to
// another view (the preferences, the directory) does not change it.
#include "../../common/hoverpointer.h"
#include "../../common/preferencesroad.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Contacts/IContact.h>

#include <QAbstractItemModel>
#include <QTest>

#include <algorithm>

namespace {

using TestSupport::Road::mainWindow;

// The people of the list's first group, in the order the list shows them, by the name it sorts on.
QStringList shownOrder(bool lastName)
{
    const QAbstractItemModel* model = mainWindow()->contactModel();
    const int headerRole = model->roleNames().key("isGroupHeader", -1);
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(headerRole).toBool()) {
            if (!names.isEmpty())
                break;
            continue;
        }
        if (const Orq::Contacts::IContact* contact = TestSupport::Hover::contactAt(mainWindow(), row))
            names << (lastName ? contact->lastName() : contact->firstName());
    }
    return names;
}

bool sortedBy(bool lastName)
{
    const QStringList names = shownOrder(lastName);
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(),
        [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    return names.size() > 2 && names == sorted;
}

} // namespace

class TestSortOrderRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void orderSurvivesTheOptions()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QTRY_VERIFY2(sortedBy(true), qPrintable(shownOrder(true).join(QLatin1String(", "))));
        QVERIFY(!sortedBy(false));

        QVERIFY(TestSupport::Preferences::openFromMenu());
        QQuickItem* back = TestSupport::Road::item(QStringLiteral("settingsBackButton"));
        QVERIFY(TestSupport::Preferences::clickOn(back));
        QObject* settings = TestSupport::Road::rootItem()->findChild<QObject*>(QStringLiteral("settingsView"));
        QTRY_VERIFY(!settings || settings->property("status").toInt() != 1);

        QTRY_VERIFY(!TestSupport::Hover::contactRows(mainWindow()).isEmpty());
        QVERIFY2(sortedBy(true), qPrintable(shownOrder(true).join(QLatin1String(", "))));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestSortOrderRoad)
#include "tst_sortorderroad.moc"
