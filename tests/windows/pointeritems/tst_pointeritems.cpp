// The pointer items and small helpers that QML scenes use: the drag source of list rows, the press
// area that closes popups, the centred flow, the selection focus item and the blank-removing
// validator.
#include "../../common/testmain.h"

#include "libqml/items/centered_flow.h"
#include "libqml/items/declarative_drag_area.h"
#include "libqml/items/outside_item_press_area.h"
#include "libqml/items/space_remover_reg_exp_validator.h"
#include "libqml/items/text_selection_focus_item.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>

#include <QPoint>
#include <QQuickView>
#include <QRegExp>
#include <QSignalSpy>
#include <QSizeF>
#include <QStyleHints>
#include <QTest>

#include <memory>

namespace {

// A window with one item of the given kind filling it.
template <typename Item> struct Scene
{
    // The item fills the view from its top-left corner, so window and item coordinates are the
    // same and the tests compare mouse positions without mapping them. The view's content item is
    // its parent and deletes it with the view.
    Scene()
    {
        view.resize(200, 200);
        item = new Item(view.contentItem());
        item->setSize(QSizeF(200, 200));
        view.show();
    }
    // Call this before sending mouse events, which need a window that is really on the screen.
    bool exposed() { return QTest::qWaitForWindowExposed(&view); }

    QQuickView view;
    Item* item = nullptr;
};

} // namespace

class TestPointerItems : public QObject
{
    Q_OBJECT

    Orq::Contacts::Contacts m_Contacts;
    // Kept in the order added, not by name: 0 is Zoe, 1 is Anna, 2 is Mark. The sorting test
    // depends on these three being out of order.
    QList<QObject*> m_People;
    // A plain QObject, so a cast to IContact yields null. It plays the entry that the drag picture
    // has to skip.
    QObject m_NotAContact;

private slots:
    void initTestCase()
    {
        // There must be more names than KMaxDragImageRows. The "over the bound" row asks for 12,
        // and mid() quietly returns fewer when the list is too short, so raising the bound means
        // adding names here.
        for (const char* name : {"Zoe Adams", "Anna Berg", "Mark Cole", "Lena Dorn", "Omar Eke", "Pia Falk",
                 "Rui Gomes", "Sara Holt", "Tom Ivers", "Uma Jain", "Vic Kahn", "Wes Lund"}) {
            Orq::Contacts::ContactInfo info;
            info.displayName = QString::fromLatin1(name);
            m_People << m_Contacts.addContact(info, nullptr);
        }
    }

    void validatorRemovesBlanks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("state");
        QTest::newRow("digits with blanks") << "1 2 3"
                                            << "123" << int(QValidator::Acceptable);
        // All three blanks go, and the empty text that is left matches [0-9]*, so it is
        // acceptable.
        QTest::newRow("only blanks") << "   "
                                     << "" << int(QValidator::Acceptable);
        QTest::newRow("a tab is no blank") << "1\t2"
                                           << "1\t2" << int(QValidator::Invalid);
        // The blank is removed even though the remaining "1a" is refused: the text changes
        // whatever the verdict.
        QTest::newRow("a letter stays invalid") << "1 a"
                                                << "1a" << int(QValidator::Invalid);
    }

    void validatorRemovesBlanks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, state);
        SpaceRemoverRegExpValidator validator;
        validator.setRegExp(QRegExp(QStringLiteral("[0-9]*")));
        // validate() takes the text and the cursor by reference and edits the text in place, so
        // typed itself is compared with kept afterwards.
        int pos = typed.size();
        QCOMPARE(int(validator.validate(typed, pos)), state);
        QCOMPARE(typed, kept);
    }

    // The picture of a drag: one row per contact, other entries skipped, never more than the bound.
    void dragImageRows_data()
    {
        QTest::addColumn<int>("contacts");
        QTest::addColumn<int>("others");
        QTest::addColumn<int>("rows");
        QTest::newRow("none") << 0 << 0 << 0;
        QTest::newRow("only other entries") << 0 << 3 << 0;
        QTest::newRow("one contact") << 1 << 0 << 1;
        QTest::newRow("contacts and other entries") << 3 << 2 << 3;
        QTest::newRow("at the bound") << DeclarativeDragArea::KMaxDragImageRows << 0
                                      << DeclarativeDragArea::KMaxDragImageRows;
        QTest::newRow("over the bound") << 12 << 1 << DeclarativeDragArea::KMaxDragImageRows;
    }

    void dragImageRows()
    {
        QFETCH(int, contacts);
        QFETCH(int, others);
        QFETCH(int, rows);
        QList<QObject*> entries;
        // The other entries go in first, so a picture that reserved a row for a skipped entry
        // would have an empty top row and fail the ink check below.
        for (int i = 0; i < others; ++i)
            entries << &m_NotAContact;
        entries << m_People.mid(0, contacts);
        const QPixmap picture = DeclarativeDragArea::dragImage(entries, 1.0);
        // Without a single contact there is no picture at all, rather than one of zero rows, and
        // nothing further to measure.
        if (rows == 0) {
            QVERIFY(picture.isNull());
            return;
        }
        // A row is 18 pixels high at ratio 1.0. Three contacts and two other entries give 54,
        // where counting the skipped ones would give 90.
        QCOMPARE(picture.height(), rows * 18);
        QVERIFY(picture.width() >= 200);
        // The first row holds the first contact's drawing, not a blank left by a skipped entry.
        const QImage image = picture.toImage();
        bool inked = false;
        for (int x = 0; x < image.width() && !inked; ++x)
            for (int y = 0; y < 18 && !inked; ++y)
                inked = qAlpha(image.pixel(x, y)) > 0;
        QVERIFY(inked);
    }

    void contactsSortedOnEveryAssignment()
    {
        DeclarativeDragArea area;
        QSignalSpy changed(&area, &DeclarativeDragArea::contactsChanged);
        const QList<QObject*> unsorted{m_People.at(2), m_People.at(0), m_People.at(1)};
        area.setContacts(unsorted);
        QStringList names;
        for (QObject* contact : area.contacts())
            names << qobject_cast<Orq::Contacts::IContact*>(contact)->displayName();
        QCOMPARE(names, (QStringList{"Anna Berg", "Mark Cole", "Zoe Adams"}));
        // Assigning the list that is already set signals again, so the count is 2: the setter does
        // not compare old with new.
        area.setContacts(area.contacts());
        QCOMPARE(changed.count(), 2);
    }

    void dragAreaPointer_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("drags");
        QTest::addColumn<int>("clicks");
        // Taken from the platform's own threshold, so the long move passes it everywhere. With a
        // threshold of 10, far is 15 and the pointer goes from 50,50 to 65,50.
        const int far = QGuiApplication::styleHints()->startDragDistance() + 5;
        QTest::newRow("short move is a click") << true << 1 << 0 << 1;
        QTest::newRow("long move starts one drag") << true << far << 1 << 0;
        // Uses the same distance as the row above, so only the flag can account for the missing
        // drag. The long move then still ends as a click.
        QTest::newRow("disabled: no drag, still a click") << false << far << 0 << 1;
    }

    void dragAreaPointer()
    {
        QFETCH(bool, enabled);
        QFETCH(int, distance);
        QFETCH(int, drags);
        QFETCH(int, clicks);
        Scene<DeclarativeDragArea> scene;
        QVERIFY(scene.exposed());
        scene.item->setDragEnabled(enabled);
        scene.item->setContacts({m_People.at(0)});
        QSignalSpy pressed(scene.item, &DeclarativeDragArea::pressed);
        QSignalSpy clicked(scene.item, &DeclarativeDragArea::clicked);
        QSignalSpy started(scene.item, &DeclarativeDragArea::startDrag);
        const QPoint from(50, 50);
        QTest::mousePress(&scene.view, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(&scene.view, from + QPoint(distance, 0));
        // Later moves of the same press start nothing more.
        QTest::mouseMove(&scene.view, from + QPoint(distance, 1));
        QTest::mouseRelease(&scene.view, Qt::LeftButton, Qt::NoModifier, from + QPoint(distance, 1));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.at(0).at(2).toPoint(), from);
        QCOMPARE(started.count(), drags);
        // A drag and a click exclude each other: a press that started a drag must not also click
        // on release. The press itself is reported once in either case.
        QCOMPARE(clicked.count(), clicks);
        if (drags)
            QVERIFY(!started.at(0).at(2).value<QPixmap>().isNull());
    }

    void outsidePress_data()
    {
        QTest::addColumn<bool>("watched");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("reported");
        // The popup covers 50 by 50 pixels at the top-left corner, so 150,150 lies outside it and
        // 20,20 inside.
        QTest::newRow("outside the item") << true << QPoint(150, 150) << 1;
        QTest::newRow("inside the item") << true << QPoint(20, 20) << 0;
        QTest::newRow("no item") << false << QPoint(150, 150) << 0;
    }

    // Reported or not, the press still reaches the item below.
    void outsidePress()
    {
        QFETCH(bool, watched);
        QFETCH(QPoint, at);
        QFETCH(int, reported);
        Scene<DeclarativeDragArea> below;
        auto* popup = new QQuickItem(below.view.contentItem());
        popup->setSize(QSizeF(50, 50));
        // Created last, so it is stacked on top and gets the press first. The item below sees the
        // press only if this area lets it through, which the last check of the test proves.
        auto* area = new QML::OutsideItemPressArea(below.view.contentItem());
        area->setSize(QSizeF(200, 200));
        if (watched)
            area->setItem(popup);
        QVERIFY(below.exposed());
        QSignalSpy outside(area, &QML::OutsideItemPressArea::pressOutsideItem);
        QSignalSpy pressedBelow(below.item, &DeclarativeDragArea::pressed);
        QTest::mouseClick(&below.view, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(outside.count(), reported);
        if (reported)
            QCOMPARE(outside.at(0).at(0).toPoint(), at);
        QCOMPARE(pressedBelow.count(), 1);
    }

    void centeredFlow_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<int>>("xs");
        QTest::addColumn<QList<int>>("ys");
        // Flow 100 wide, spacing 10, children 30 high.
        QTest::newRow("two rows, each centred")
            << QList<int>{30, 30, 30} << QList<int>{15, 55, 35} << QList<int>{0, 0, 40};
        // The empty child costs no spacing either: 30 + 10 + 30 = 70 starts at (100 - 70) / 2 =
        // 15. Counting a second gap would start the row at 10.
        QTest::newRow("an empty child takes no place")
            << QList<int>{30, 0, 30} << QList<int>{15, 0, 55} << QList<int>{0, 0, 0};
        // Centring would give (100 - 140) / 2 = -20, which would cut off the child's left edge, so
        // x stops at 0.
        QTest::newRow("too wide, clamped at the left") << QList<int>{140} << QList<int>{0} << QList<int>{0};
    }

    void centeredFlow()
    {
        QFETCH(QList<int>, widths);
        QFETCH(QList<int>, xs);
        QFETCH(QList<int>, ys);
        Scene<CenteredFlow> scene;
        scene.item->setWidth(100);
        scene.item->setSpacing(10);
        QList<QQuickItem*> children;
        // Each child joins the flow before it has a size, so the flow must follow size changes as
        // well as new children.
        for (int width : widths) {
            auto* child = new QQuickItem(scene.item);
            child->setSize(QSizeF(width, 30));
            children << child;
        }
        // Nothing is awaited here: the flow has to place its children by the time setSize()
        // returns. In the first row 30 + 10 + 30 = 70 fits and starts at 15; a third child would
        // need 110, so it wraps to y 30 + 10 = 40 and is centred at 35.
        for (int i = 0; i < children.size(); ++i) {
            QCOMPARE(children.at(i)->x(), qreal(xs.at(i)));
            QCOMPARE(children.at(i)->y(), qreal(ys.at(i)));
        }
        // A child that grows to fill the row pushes the next one down at once.
        children.first()->setWidth(90);
        // 90 + 10 + 30 = 130 no longer fits in 100, so the second child moves to y 40. Rows with
        // one child, or with an empty second one, have nothing to push down.
        if (children.size() > 1 && widths.at(1) > 0)
            QCOMPARE(children.at(1)->y(), 40.0);
    }

    void selectionFocusItem()
    {
        TextSelectionFocusItem item;
        QSignalSpy changed(&item, &TextSelectionFocusItem::selectedTextChanged);
        item.setSelectedText(QStringLiteral("picked"));
        item.setSelectedText(QStringLiteral("picked"));
        // Setting the same text twice signals once, unlike the drag area's contacts.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(item.inputMethodQuery(Qt::ImCurrentSelection).toString(), QStringLiteral("picked"));
        // Queries other than the selection must be answered as the base class does. A plain item
        // supplies the expected value, so none is written down here.
        QQuickItem plain;
        QCOMPARE(item.inputMethodQuery(Qt::ImCursorPosition), plain.inputMethodQuery(Qt::ImCursorPosition));
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestPointerItems)
#include "tst_pointeritems.moc"
