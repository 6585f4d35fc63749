/*
 * Builds a submenu with one entry, lists it in one or two menu bars and checks whether the walk
 * reports that entry as dead. Data rows say who listens, how many bars list the submenu and
 * whether the entry is enabled. The test builds the menus from a row, connects the listeners and
 * then runs the walk on the submenu as reached through the first bar. The entry is expected in the
 * result when it is enabled and neither it nor its model has a listener.
 */
#include "menuwalk.h"
#include "testmain.h"

#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <QTest>

#include <memory>

using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;

// The walk's verdict on one entry of a submenu, by who hears it being picked.
class TestMenuWalk : public QObject
{
    Q_OBJECT

    static constexpr uint KContext = 2;

private slots:
    void deadEntriesAreFound_data()
    {
        QTest::addColumn<bool>("entryHeard");
        QTest::addColumn<bool>("modelHeard");
        QTest::addColumn<int>("menusListingIt");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("dead");

        QTest::newRow("nobody hears it") << false << false << 1 << true << true;
        QTest::newRow("its own receiver") << true << false << 1 << true << false;
        QTest::newRow("a listener of its model") << false << true << 1 << true << false;
        // The two-bar rows keep the verdicts of the matching one-bar rows: a second bar that lists
        // the submenu must not pass for someone hearing the entry.
        QTest::newRow("submenu in two bars, nobody hears it") << false << false << 2 << true << true;
        QTest::newRow("submenu in two bars, model heard") << false << true << 2 << true << false;
        QTest::newRow("disabled and unheard") << false << false << 1 << false << false;
    }

    void deadEntriesAreFound()
    {
        QFETCH(bool, entryHeard);
        QFETCH(bool, modelHeard);
        QFETCH(int, menusListingIt);
        QFETCH(bool, enabled);
        QFETCH(bool, dead);

        std::vector<std::unique_ptr<MenuModel>> bars;
        for (int i = 0; i < menusListingIt; ++i)
            bars.push_back(std::make_unique<MenuModel>(nullptr, KContext));
        auto owner = std::make_unique<MenuItem>(QStringLiteral("Menu"), nullptr, KContext);
        MenuModel* submenu = owner->getCreateMenuModel(false);
        MenuItem* entry = submenu->createMenuItem(QStringLiteral("Entry"));
        submenu->addMenuItem(entry);
        entry->getAggregator()->setEnabledBySender(enabled, this);
        for (auto& bar : bars)
            bar->addMenuItem(owner.get());

        // The lambdas stay empty because nothing is triggered here; the verdict rests on a
        // connection being there. They must be connected before the walk runs.
        QObject listener;
        if (entryHeard)
            connect(entry, &MenuItem::triggered, &listener, [] {});
        if (modelHeard)
            connect(submenu, &MenuModel::triggered, &listener, [] {});

        QStringList found;
        // The walk starts inside the submenu, so its title is handed in as the path prefix; that
        // is why the result reads "Menu/Entry".
        TestSupport::collectDead(bars.front()->getItemAt(0)->getMenuModel(), KContext, QStringLiteral("Menu"), found);
        QCOMPARE(found, dead ? QStringList{QStringLiteral("Menu/Entry")} : QStringList());
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestMenuWalk)
#include "tst_menuwalk.moc"
