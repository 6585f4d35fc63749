// The main window's commands as the signed-in user gives them: the menus' contact and group
// requests reach the service, the removal question names who goes, the profile photo is set from
// a picture file and cleared, calls go out on an executive's behalf, the hub's links open only
// web pages, and the own contact's menu leads to a new profile photo through the window.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/MainWindow/avatar_chooser.h"
#include "Utils/Menu/menu_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Selection/selection_handler_base.h"
#include "Utils/Settings/settings_vocabulary.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Controllers/ExecutiveHandler.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Models/TimelineFilter.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Settings.h>

#include <QAbstractItemModel>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QQmlContext>
#include <QQmlListReference>
#include <QQuickItem>
#include <QSignalSpy>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using Orq::Contacts::ContactInfo;
using Orq::Contacts::IContact;
using Orq::Contacts::IGroup;
using TestSupport::findItem;
using TestSupport::Demo::app;
using TestSupport::Road::clickDrawnEntry;
using TestSupport::Road::mainWindow;

namespace {

Orq::Sessions::SessionManagerBase* session()
{
    return app()->currentSession();
}

// Looked up afresh at each call and dereferenced unchecked, so it works only once initTestCase has
// signed in and the session has its contacts.
Orq::Contacts::Contacts& store()
{
    return *session()->contactsManager().data();
}

// The signed-in user's own contact has id 0 in the store; the avatar tests read the photo through
// it.
IContact* own()
{
    return store().getContact(0);
}

// The handler is found by its context property name in the window's root QML context. A renamed
// property or another type gives null here, which select() turns into a failed step.
Utils::SelectionHandlerBase* contactSelection()
{
    return qobject_cast<Utils::SelectionHandlerBase*>(
        qmlContext(mainWindow()->rootObject())->contextProperty(QStringLiteral("selectionHandler")).value<QObject*>());
}

// Puts a new contact straight into the service's store, in the given group or in none. The running
// number keeps addresses apart although the tests share one store: the first person gets person1,
// the next person2, whatever their display names are.
IContact* addPerson(const QString& displayName, IGroup* group = nullptr)
{
    static int serial = 0;
    ContactInfo info;
    info.displayName = displayName;
    info.imAddress = QStringLiteral("person%1@demo.quorvandel.example").arg(++serial);
    info.presenceState = 12;
    return store().addContact(info, group);
}

// Selects the people in the contact list as the user's clicks would (Ctrl for each further one).
bool select(const QList<IContact*>& people)
{
    // Returns false when the handler or the model is missing or a person is not listed. In the
    // last case the people before that one stay selected, so callers wrap the call in QVERIFY.
    Utils::SelectionHandlerBase* handler = contactSelection();
    QAbstractItemModel* model = mainWindow()->contactModel();
    if (!handler || !model)
        return false;
    handler->clearSelection();
    int picked = 0;
    for (IContact* person : people) {
        int found = -1;
        // The handler selects by row, so the person is first searched for in the model the window
        // shows. Ids are compared, and the loop ends at the first match because found is then no
        // longer negative.
        for (int row = 0; row < model->rowCount() && found < 0; ++row) {
            auto* contact
                = qobject_cast<IContact*>(model->index(row, 0).data(Orq::Models::ContactRole).value<QObject*>());
            if (contact && contact->getId() == person->getId())
                found = row;
        }
        if (found < 0)
            return false;
        // The first pick replaces the selection, the later ones add to it. With two people, picked
        // is 0 for the first, which gives no modifier, and 1 for the second, which gives Ctrl;
        // without Ctrl only the last would stay selected.
        handler->select(found, picked++ == 0 ? Qt::NoModifier : Qt::ControlModifier);
    }
    return true;
}

Utils::SelectionHandlerBase* historySelection()
{
    return qobject_cast<Utils::SelectionHandlerBase*>(qmlContext(mainWindow()->rootObject())
                                                          ->contextProperty(QStringLiteral("timelineSelectionHandler"))
                                                          .value<QObject*>());
}

// Reads through the proxy model, so row numbers are those of the filtered and sorted history on
// screen, the same ones historySelection() takes. A row without an entry gives null.
Orq::Models::TimelineEntry* entryAt(int row)
{
    return qobject_cast<Orq::Models::TimelineEntry*>(
        mainWindow()->proxyTimelineModel()->index(row, 0).data(Orq::Models::TimelineEntryRole).value<QObject*>());
}

// The first voicemail rows of the history the window shows.
QList<int> voicemailRows(int count)
{
    // May hold fewer rows than asked for when the history runs out, so the caller compares the
    // size before using them.
    QList<int> rows;
    QAbstractItemModel* history = mainWindow()->proxyTimelineModel();
    for (int row = 0; row < history->rowCount() && rows.size() < count; ++row) {
        if (entryAt(row) && entryAt(row)->entryType() == Orq::Models::TimelineEntry::Voicemail)
            rows << row;
    }
    return rows;
}

// Records the links handed to the desktop instead of opening them.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    LinkCatcher()
    {
        // URL handlers are process-wide, one per scheme. The schemes that must be refused are
        // caught as well: if such a link got through, it would land in the list and fail the test
        // instead of starting a program on the desktop.
        for (const char* scheme : KSchemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~LinkCatcher() override
    {
        // Gives the schemes back to the desktop, so that a catcher lives for one test row and the
        // next row starts with its own empty list.
        for (const char* scheme : KSchemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> opened;

public slots:
    // Qt calls this by the name given to setUrlHandler, so it has to stay a slot called "open"
    // that takes a QUrl.
    void open(const QUrl& url) { opened << url; }

private:
    static constexpr const char* KSchemes[] = {"http", "https", "mailto", "file", "ftp", "javascript"};
};

// The format is named outright, so the file is a PNG whatever its path ends in. False means the
// file could not be written.
bool writePicture(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, "PNG");
}

// The avatar is kept as a URL text. One that is empty or does not point to a local file gives an
// empty path.
QString localFileOf(const QString& avatar)
{
    return QUrl(avatar).toLocalFile();
}

// Null as long as the window's scene has no menu host or the host holds no menu, so this can be
// polled while the menu is opening.
QObject* drawnMenu()
{
    QQuickItem* host = findItem(mainWindow()->contentItem(), QStringLiteral("contextMenuHost"));
    return host ? host->property("menu").value<QObject*>() : nullptr;
}

// Reads the menu's internal QML property, as there is no C++ type to ask. A null menu counts as
// not visible, which lets the result of drawnMenu() be passed in directly.
bool popupVisible(QObject* menu)
{
    return menu && menu->property("__popupVisible").toBool();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and they share one signed-in
// session, window and store. People, groups and photos left by one test are still there for the
// next, so tests compare with a count or value taken beforehand, or add people of their own.
class TestMainCommands : public QObject
{
    Q_OBJECT

    // The theme the windows' QML reads.
    QML::Style m_Style;
    // Gathers the messages of the window's QML engine over the whole run. It is made after sign-in
    // because it needs that engine, and is dropped in cleanupTestCase.
    std::unique_ptr<TestSupport::QmlMessages> m_Qml;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        // Written before sign-in so that the window already starts with QML menus.
        // changePhotoThroughTheWindow depends on this, as it looks for the menu among the items of
        // the window's scene.
        Orq::Settings(Orq::Settings::ApplicationSettings).setValue(QStringLiteral("settings/use_qml_menus"), true);
        QVERIFY(TestSupport::Demo::signIn());
        m_Qml = std::make_unique<TestSupport::QmlMessages>(mainWindow()->engine());
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void cleanupTestCase()
    {
        // One QML message from whichever test fails the run here, with the messages listed. They
        // are not tied to the test that caused them.
        QVERIFY2(m_Qml->seen().isEmpty(), qPrintable(m_Qml->seen().join('\n')));
        // Records of the teardown (the window and helpers store their settings) go to the
        // default output: the test's log has ended by then.
        m_Qml.reset();
        qInstallMessageHandler(nullptr);
    }

    // The hub's "openurl" hands on web links only; other hosts are other commands or none.
    void hubLink_data()
    {
        // An empty "opened" means that no link may reach the desktop, and an empty "record" means
        // that the log is not looked at.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("record");

        const QString refused = QStringLiteral("Link not opened");
        // The address travels percent-encoded as one query value: "news%3Fid%3D7" has to come out
        // as "news?id=7", with its own query intact.
        QTest::newRow("https") << "zorvhub://openurl?url=https%3A%2F%2Fhub.demo.quorvandel.example%2Fnews%3Fid%3D7"
                               << "https://hub.demo.quorvandel.example/news?id=7" << QString();
        // The scheme check must ignore case. The comparison in hubLink() is between QUrl values,
        // and QUrl lowers scheme and host, so the spelling of the expected text does not matter.
        QTest::newRow("http, upper case") << "zorvhub://openurl?url=HTTP%3A%2F%2FHUB.DEMO.QUORVANDEL.EXAMPLE%2F"
                                          << "HTTP://HUB.DEMO.QUORVANDEL.EXAMPLE/" << QString();
        QTest::newRow("mail is not the web")
            << "zorvhub://openurl?url=mailto%3Abob%40demo.quorvandel.example" << QString() << refused;
        QTest::newRow("file") << "zorvhub://openurl?url=file%3A%2F%2F%2Fetc%2Fpasswd" << QString() << refused;
        QTest::newRow("javascript") << "zorvhub://openurl?url=javascript%3Aalert(1)" << QString() << refused;
        QTest::newRow("ftp") << "zorvhub://openurl?url=ftp%3A%2F%2Fdemo.quorvandel.example%2Fx" << QString() << refused;
        QTest::newRow("no host") << "zorvhub://openurl?url=https%3A%2F%2F%2Fpath" << QString() << refused;
        QTest::newRow("no url") << "zorvhub://openurl" << QString() << refused;
        // The address inside would be accepted by "openurl", so this row shows that the command
        // decides before the address is considered.
        QTest::newRow("unknown command") << "zorvhub://launch?url=https%3A%2F%2Fhub.demo.quorvandel.example%2F"
                                         << QString() << "Unknown hub command zorvhub://launch";
    }

    void hubLink()
    {
        QFETCH(QString, link);
        QFETCH(QString, opened);
        QFETCH(QString, record);

        LinkCatcher catcher;
        // Catcher and log watch have to exist before the signal is emitted. The link is handled
        // during the emit, which is why the checks below do not wait.
        TestSupport::LogWatch log;
        // The way a hub page's link reaches the window.
        emit app()->customHubUrlClicked(link);

        QCOMPARE(catcher.opened.size(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty())
            QCOMPARE(catcher.opened.first(), QUrl(opened));
        // filter() looks for the text inside the records, so a record may say more than the
        // expected words.
        if (!record.isEmpty())
            QVERIFY2(!log.texts(3).filter(record).isEmpty(), qPrintable(log.texts().join('\n')));
    }

    // The menus' group requests act on the selected people in the service's store.
    void groupCommand_data()
    {
        QTest::addColumn<bool>("add");
        QTest::addColumn<int>("people");

        QTest::newRow("add one") << true << 1;
        QTest::newRow("add two") << true << 2;
        QTest::newRow("remove one") << false << 1;
        QTest::newRow("remove two") << false << 2;
    }

    void groupCommand()
    {
        QFETCH(bool, add);
        QFETCH(int, people);

        // The row's tag is part of the name, which keeps the groups of the four rows apart in the
        // shared store.
        IGroup* target = store().addGroup(QStringLiteral("Target %1").arg(QTest::currentDataTag()));
        QList<IContact*> chosen;
        // People start on the opposite side of the expected result: outside the group when they
        // are to be added, inside it when they are to be removed. A request that did nothing would
        // therefore fail the check at the end.
        for (int i = 0; i < people; ++i)
            chosen << addPerson(
                QStringLiteral("Grouped %1 %2").arg(QTest::currentDataTag()).arg(i), add ? nullptr : target);
        QVERIFY(select(chosen));

        Utils::MenuHandler* menus = mainWindow()->getMenuHandler();
        if (add)
            emit menus->addContactsToGroup(target->getId());
        else
            emit menus->removeContactsFromGroup(target->getId());

        for (IContact* person : chosen)
            QCOMPARE(store().groupsOf(person).contains(target), add);
    }

    // "New Group" asks for a name; the accepted name becomes a group of the service.
    void newGroup()
    {
        // The store already holds groups from earlier tests, so the test counts the difference and
        // looks at the last group. The name is handed to the window as the dialog would do it,
        // with spaces around it that must be trimmed.
        const int before = store().groups().size();
        emit mainWindow()->getMenuHandler()->addGroupTriggered();
        mainWindow()->groupDialogAccepted(QStringLiteral("  Night Shift Leads "));
        QCOMPARE(store().groups().size(), before + 1);
        QCOMPARE(store().groups().constLast()->name(), QStringLiteral("Night Shift Leads"));
    }

    // One question for the whole selection; one person is named, cut after 30 letters.
    void removeContacts_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");

        // The limit is tested on both sides. These 30 letters are shown whole; with an "r" added
        // there are 31, so the first 30 remain and three dots follow.
        const QString thirty = QStringLiteral("Maximilian Alexander Fairweath");
        QCOMPARE(thirty.size(), 30);
        QTest::newRow("30 letters, whole")
            << QStringList{thirty} << int(QDialogButtonBox::Yes)
            << QStringLiteral("Are you sure you want to remove %1 from your contact list?").arg(thirty);
        QTest::newRow("31 letters, cut") << QStringList{thirty + QLatin1Char('r')} << int(QDialogButtonBox::Yes)
                                         << QStringLiteral("Are you sure you want to remove %1... from your contact "
                                                           "list?")
                                                .arg(thirty);
        QTest::newRow("two, kept on No") << QStringList{QStringLiteral("Kept One"), QStringLiteral("Kept Two")}
                                         << int(QDialogButtonBox::No)
                                         << QStringLiteral(
                                                "Are you sure you want to remove the selected contacts from your "
                                                "contact list?");
        QTest::newRow("two, removed") << QStringList{QStringLiteral("Gone One"), QStringLiteral("Gone Two")}
                                      << int(QDialogButtonBox::Yes)
                                      << QStringLiteral(
                                             "Are you sure you want to remove the selected contacts from your contact "
                                             "list?");
    }

    void removeContacts()
    {
        QFETCH(QStringList, names);
        QFETCH(int, answer);
        QFETCH(QString, question);

        QList<IContact*> chosen;
        // Ids are kept besides the pointers because a removed contact can no longer be asked for
        // its id afterwards.
        QList<int> ids;
        for (const QString& name : names) {
            chosen << addPerson(name);
            ids << chosen.constLast()->getId();
        }
        QVERIFY(select(chosen));

        // Must stand before the request: the question is raised and answered while the signal is
        // being handled, and the next lines already read what was seen.
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::StandardButton(answer)});
        emit mainWindow()->getMenuHandler()->removeContactsTriggered();

        // Two selected people still bring one question, not one for each of them.
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Confirm Deletion"));
        QCOMPARE(answerer.seen().first().text, question);
        // After Yes the store must give null for the id; after No the contact must still be found.
        for (int id : ids)
            QCOMPARE(store().getContact(id) != nullptr, answer != int(QDialogButtonBox::Yes));
    }

    // Only the Delete key removes; the own contact is never offered for removal.
    void deleteKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("asked");

        QTest::newRow("Delete") << int(Qt::Key_Delete) << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false;
        QTest::newRow("D") << int(Qt::Key_D) << false;
    }

    void deleteKey()
    {
        QFETCH(int, key);
        QFETCH(bool, asked);

        IContact* person = addPerson(QStringLiteral("Deletable %1").arg(QTest::currentDataTag()));
        const int id = person->getId();
        QVERIFY(select({person}));
        // Yes is ready in all three rows. With Backspace or D the person therefore stays because
        // nothing was asked, not because the answer was No.
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Yes});
        mainWindow()->triggerDeleteAction(key);
        QCOMPARE(answerer.seen().size(), asked ? 1 : 0);
        QCOMPARE(store().getContact(id) == nullptr, asked);
    }

    // A picture file becomes the own contact's photo, no larger than the lists need; a file
    // that holds no picture is refused with a box and changes nothing.
    void avatarFromFile_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("published");

        // Pictures within the limit keep their size. 1024 by 512 is divided by 4 to 256 by 128, so
        // the longer side meets the limit and the proportions stay. An invalid QSize marks the row
        // whose file holds no picture and whose photo must not change.
        QTest::newRow("small, as it is") << QSize(64, 48) << QSize(64, 48);
        QTest::newRow("large, scaled down") << QSize(1024, 512) << QSize(256, 128);
        QTest::newRow("not a picture") << QSize() << QSize();
    }

    void avatarFromFile()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, published);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("photo.png"));
        if (picture.isValid()) {
            QVERIFY(writePicture(path, picture.width(), picture.height()));
        } else {
            // The text file carries the .png name too, so the refusal has to come from the content
            // and not from the file's ending.
            QFile text(path);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not a picture");
        }
        const QString before = own()->avatar();
        TestSupport::MessageBoxAnswerer answerer;

        const bool set = mainWindow()->getAvatarChooser()->setAvatarFromFile(path);

        QCOMPARE(set, published.isValid());
        if (!published.isValid()) {
            QCOMPARE(own()->avatar(), before);
            // The box may appear after setAvatarFromFile() has returned, so this waits for it.
            QTRY_COMPARE(answerer.seen().size(), 1);
            return;
        }
        const QString stored = localFileOf(own()->avatar());
        // The photo must be a copy in another place. The picked file lies in a temporary directory
        // that vanishes at the end of this test, while the avatar is still used later.
        QVERIFY2(!stored.isEmpty() && stored != path, qPrintable(own()->avatar()));
        // QImageReader takes the size from the file itself, which checks what was stored and not
        // what the contact claims.
        QCOMPARE(QImageReader(stored).size(), published);
        // The older copy goes when a new one is set.
        if (!before.isEmpty())
            QVERIFY(!QFile::exists(localFileOf(before)));
    }

    void clearAvatar()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.png"));
        QVERIFY(writePicture(path, 40, 40));
        // A photo is set first, so that the clearing has something to take away even when this
        // test runs alone.
        QVERIFY(mainWindow()->getAvatarChooser()->setAvatarFromFile(path));
        QVERIFY(!own()->avatar().isEmpty());

        emit mainWindow()->getMenuHandler()->clearAvatarTriggered();
        QCOMPARE(own()->avatar(), QString());
    }

    // The history menu's Delete asks once and deletes the selected voicemail from the service.
    void deleteVoicemail_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("question");

        const QString one = QStringLiteral("Are you sure you want to delete this message?");
        const QString more = QStringLiteral("Are you sure you want to delete these messages?");
        // The rows use up the history. "Kept on No" and "refused" leave their voicemail in place,
        // the rows between delete one and two, so the demo history needs at least four voicemails:
        // 1 + 2 gone, and one left for the last row.
        QTest::newRow("one, kept on No") << 1 << int(QDialogButtonBox::No) << false << one;
        QTest::newRow("one, deleted") << 1 << int(QDialogButtonBox::Yes) << false << one;
        QTest::newRow("two, deleted") << 2 << int(QDialogButtonBox::Yes) << false << more;
        QTest::newRow("refused by the service") << 1 << int(QDialogButtonBox::Yes) << true << one;
    }

    void deleteVoicemail()
    {
        QFETCH(int, count);
        QFETCH(int, answer);
        QFETCH(bool, refused);
        QFETCH(QString, question);

        Orq::Models::TimelineData* data = session()->timelineData();
        // The history lists nothing until a tab chooses what it shows.
        mainWindow()->setTimelineFilter(Orq::Models::TimelineFilter::All);
        const QList<int> rows = voicemailRows(count);
        QCOMPARE(rows.size(), count);
        // Deleting a voicemail may destroy its entry object. The guarded pointers then turn null
        // instead of dangling, and the closing check asks for null, which the data must not
        // contain.
        QList<QPointer<Orq::Models::TimelineEntry>> chosen;
        historySelection()->clearSelection();
        for (int row : rows) {
            chosen << entryAt(row);
            historySelection()->select(row, chosen.size() == 1 ? Qt::NoModifier : Qt::ControlModifier);
        }
        // Taken after the filter and the selection are set, right before the request, so the
        // difference below comes from this deletion.
        const int before = data->count();
        data->setVoicemailDeleteRefused(refused);
        // Listens before the request goes out, so that a refusal reported at once is counted as
        // well.
        QSignalSpy failed(mainWindow()->getTimelineModel(), &Orq::Models::Timeline::voicemailDeleteFailed);

        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::StandardButton(answer)});
        emit mainWindow()->getMenuHandler()->deleteVoiceMails();
        // Unlike the contact removal, this question is waited for, as it may come up after the
        // emit has returned.
        QTRY_COMPARE(answerer.seen().size(), 1);
        data->setVoicemailDeleteRefused(false);

        QCOMPARE(answerer.seen().first().title, QStringLiteral("Confirm Deletion"));
        QCOMPARE(answerer.seen().first().text, question);
        // Entries go only when the user agrees and the service does too. With Yes for two
        // voicemails the count must fall by 2; with No or a refusal it must stay.
        const bool deleted = answer == int(QDialogButtonBox::Yes) && !refused;
        QTRY_COMPARE(data->count(), before - (deleted ? count : 0));
        // A refusal is reported once per voicemail, so the expected number is the count of
        // selected ones.
        QCOMPARE(failed.size(), refused ? count : 0);
        for (const QPointer<Orq::Models::TimelineEntry>& entry : chosen)
            QCOMPARE(data->contains(entry.data()), !deleted);
    }

    // Picking an executive from the Call As menu makes the calls go out on that person's behalf.
    void callAsExecutive_data()
    {
        QTest::addColumn<bool>("handler");
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("record");

        // First: the service is added to the session by the rows after it.
        QTest::newRow("no executive service")
            << false << QVariant(QStringLiteral("known")) << false
            << QStringLiteral("m_Session->getExecutiveHandler() failed. Returning from "
                              "failed assertion");
        // "known" stands in for the executive's id, which does not exist until callAsExecutive()
        // adds the contact and swaps the id in.
        QTest::newRow("an executive") << true << QVariant(QStringLiteral("known")) << true << QString();
        QTest::newRow("an unknown id") << true << QVariant(987654) << false
                                       << QStringLiteral("no contact found with id: 987654");
        QTest::newRow("no id") << true << QVariant() << false << QString();
    }

    void callAsExecutive()
    {
        QFETCH(bool, handler);
        QFETCH(QVariant, data);
        QFETCH(bool, chosen);
        QFETCH(QString, record);

        IContact* executive = addPerson(QStringLiteral("Executive %1").arg(QTest::currentDataTag()));
        // The executive mark is set on a copy of the contact's data, and the store learns of it
        // through updateContact().
        ContactInfo info = executive->info();
        info.executive = true;
        store().updateContact(executive->getId(), info);
        if (data == QVariant(QStringLiteral("known")))
            data = executive->getId();
        Orq::Controllers::ExecutiveHandler* service = handler ? session()->addExecutiveHandler() : nullptr;
        // Clears the choice of an earlier row. This happens before the spy on the window is made,
        // so the reset is not counted as a change.
        if (service)
            service->setExecutiveCallContact(nullptr);

        // The menu entry carries the contact's id as its data, and the window reads the choice
        // from there. An entry without data must change nothing and record nothing.
        Utils::Menu::MenuItem item(nullptr, 0);
        item.setData(data);
        QSignalSpy changed(mainWindow(), &QML::MainWindow::executiveCallContactChanged);
        TestSupport::LogWatch log;
        mainWindow()->callAsExecutiveMenuTriggered(&item);

        QCOMPARE(changed.size(), chosen ? 1 : 0);
        if (service)
            QCOMPARE(service->getExecutiveCallContact() == executive, chosen);
        QCOMPARE(mainWindow()->executiveCallContact() == executive, chosen);
        // Here contains() runs on a list, so one record has to match the expected text in full,
        // unlike the filter in hubLink().
        if (!record.isEmpty())
            QVERIFY2(log.texts(4).contains(record), qPrintable(log.texts(4).join('\n')));
        // The store lists its executives, by name.
        QAbstractItemModel* executives = store().getModel(Orq::Contacts::Contacts::Executives);
        QVERIFY(executives);
        bool listed = false;
        for (int row = 0; row < executives->rowCount(); ++row)
            listed = listed || executives->index(row, 0).data(Orq::Models::ContactRole).value<QObject*>() == executive;
        QVERIFY(listed);
    }

    // The settings the window leads to: the presence rules and the call centre's queues.
    void settingsPage_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("section");

        QTest::newRow("presence rules") << "openPresenceRules"
                                        << int(Utils::Settings::SettingsSectionType::PresenceRules);
        QTest::newRow("queues") << "openCallCenterQueuesSettings" << int(Utils::Settings::SettingsSectionType::Queues);
    }

    void settingsPage()
    {
        QFETCH(QString, command);
        QFETCH(int, section);

        QSignalSpy pages(mainWindow(), &QML::MainWindow::openSettingsPage);
        // Called by name, the way QML reaches it, so the test fails if the command stops being
        // invokable even though the C++ would still compile.
        QVERIFY(QMetaObject::invokeMethod(mainWindow(), command.toLatin1().constData()));
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().at(0).toInt(), int(Utils::Settings::SettingsPageType::Services));
        QCOMPARE(pages.first().at(1).toInt(), section);
        QCOMPARE(pages.first().at(2).toInt(), -1);
    }

    // The chat connection's state is followed, also when the service replaces the connection.
    void chatConnection()
    {
        // The test starts from a connected chat and ends connected, which leaves the shared
        // session as it was found.
        QVERIFY(mainWindow()->xmppConnected());
        QSignalSpy states(mainWindow(), &QML::MainWindow::xmppConnectStateChanged);
        session()->xmppSession()->setState(Orq::Sessions::SubSession::Disconnected);
        QCOMPARE(states.size(), 1);
        QVERIFY(!mainWindow()->xmppConnected());
        session()->xmppSession()->setState(Orq::Sessions::SubSession::Connecting);
        // Going from disconnected to connecting leaves "connected" false, so no further signal may
        // come; the count stays at 1.
        QCOMPARE(states.size(), 1);
        // From here xmppSession() gives the new connection. It starts as connecting, so the second
        // signal can come only from its change to connected, and only if the window has moved on
        // to listening to it.
        session()->addSubSession(Orq::Sessions::SubSession::Xmpp, Orq::Sessions::SubSession::Connecting);
        session()->xmppSession()->setState(Orq::Sessions::SubSession::Connected);
        QCOMPARE(states.size(), 2);
        QVERIFY(mainWindow()->xmppConnected());
        QVERIFY(!mainWindow()->xmppError());
    }

    // The road: a right click on the own contact, "Change Profile Photo" from the drawn menu, a
    // picture picked in the file question; the header shows the new photo.
    void changePhotoThroughTheWindow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("portrait.png"));
        QVERIFY(writePicture(path, 300, 300));
        // The typed keys and the popup need an active window, so the test waits for activation
        // before the first click.
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));

        QQuickItem* area = findItem(mainWindow()->contentItem(), QStringLiteral("ownContactMenuArea"));
        QVERIFY(area);
        // Aims ten pixels inside the right edge at half height. The point is mapped to the scene
        // because mouseClick() expects coordinates of the window, not of the item.
        QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier,
            area->mapToScene(QPointF(area->width() - 10, area->height() / 2)).toPoint());
        QObject* menu = nullptr;
        // The lambda also stores the menu it found, so after the wait the variable holds the
        // visible one for the next step.
        QVERIFY(QTest::qWaitFor([&] { return popupVisible(menu = drawnMenu()); }));
        QVERIFY(clickDrawnEntry(menu, QStringLiteral("Change Profile Photo")));

        QFileDialog* dialog = nullptr;
        // The dialog does not exist until the menu entry has been handled, so both its presence
        // and its visibility are polled.
        QVERIFY(QTest::qWaitFor([&] {
            dialog = mainWindow()->getAvatarChooser()->dialog();
            return dialog && dialog->isVisible();
        }));
        // The name typed into the file question and Return pressed there.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // This line edit belongs to Qt's own file dialog. A native one has no such child, and the
        // lookup would give null.
        QVERIFY(name);
        name->setFocus();
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);

        QQuickItem* avatar = findItem(mainWindow()->contentItem(), QStringLiteral("ownAvatar"));
        QVERIFY(avatar);
        // The header takes over the new source by way of its binding, so this waits. Both sides
        // are reduced to local paths before they are compared.
        QTRY_COMPARE(QUrl(avatar->property("source").toString()).toLocalFile(), localFileOf(own()->avatar()));
        // The 300 by 300 picture exceeds the limit and must be stored as 256 by 256, so the
        // window's road scales just as the direct call does.
        QCOMPARE(QImageReader(localFileOf(own()->avatar())).size(), QSize(256, 256));
    }
};

// The moc include has to stay below the classes, since LinkCatcher and TestMainCommands are
// declared with Q_OBJECT in this source file and their meta-object code is compiled with it.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestMainCommands)
#include "tst_maincommands.moc"
