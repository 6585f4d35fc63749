// Secrets other than passwords: the My Room PINs a user types on the Advanced page and the token a
// conference room keeps for its calendar. Set through the program's own path, they are afterwards in
// no file of the data folder but the credential store, a new start reads them back, and values an
// earlier version left in plain text move into the store and out of the plain file.
#include "../../common/testmain.h"
#include "keptaside.h"

#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"
#include "application.h"

#include <Orq/ApiProvider/Controller.h>
#include <Orq/Client.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Services/CalendarManager.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>
#include <Orq/Utils/Credentials/SessionCredentialsManager.h>
#include <Orq/Utils/Path.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <iterator>
#include <memory>

using namespace Utils::Settings;
using namespace Orq::Utils::Credentials;
using Id = SettingsItemTextId;

namespace {

const QString KStoredUser = QStringLiteral("alice@demo.quorvandel.example");
const QString KCalendarAccount = QStringLiteral("bob@demo.quorvandel.example");
const QString KKeyFile = QStringLiteral("secrets-key.db");
const QString KStoreFile = QStringLiteral("secrets-store.dat");
const QString KTokenName = QStringLiteral("calendar/token");

using TestSupport::dataFolder;

QString dataFile(const QString& name)
{
    return dataFolder() + QLatin1Char('/') + name;
}

// Every file under the data folder but the credential store that holds one of the values, as
// "file holds value".
QStringList plainCopies(const QStringList& values)
{
    QStringList found;
    QDirIterator it(dataFolder(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileInfo().fileName();
        // Sockets and pipes (the single-instance lock) hold nothing.
        if (name == KKeyFile || name == KStoreFile || !it.fileInfo().isFile())
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            found << path + QStringLiteral(" cannot be read");
            continue;
        }
        const QByteArray content = file.readAll();
        for (const QString& value : values) {
            if (content.contains(value.toUtf8()))
                found << QDir(dataFolder()).relativeFilePath(path) + QStringLiteral(" holds ") + value;
        }
    }
    return found;
}

// One start of the program as the Advanced page sees it: the installation's credential store, a
// session of the user with its credentials over that store, and the page built for the session.
struct PinStart
{
    PinStart()
        : store(dataFile(KKeyFile), dataFile(KStoreFile))
        , session(KStoredUser)
    {
        UserCredentials current;
        CredentialsData account;
        account.setUsername(KStoredUser);
        current.setCredentials(VEK, account);
        session.setConfiguration(&config);
        session.setCredentialsManager(new SessionCredentialsManager(&store, current, {VEK}, &session));
        session.addMyRoomController();
        page = std::make_unique<SettingsPage>(SettingsPageType::Advanced, &apiController, nullptr);
        page->configure(&session);
    }

    SettingsItem* item(Id::Value id) const
    {
        for (SettingsSection* section : page->getSections()) {
            for (SettingsItem* candidate : section->getItemsList()) {
                if (candidate->getTextId() == id)
                    return candidate;
            }
        }
        return nullptr;
    }

    Orq::Settings userSettings() { return Orq::Settings(Orq::Settings::UserSettings, session.userLocalData()); }

    CredentialsManager store;
    Orq::ApiProvider::Controller apiController;
    Orq::Configuration::Config config;
    Orq::Sessions::SessionManagerBase session;
    std::unique_ptr<SettingsPage> page;
};

// The PIN fields with their keys and the digits the tests type: long and distinct, so that no other
// content of a file holds them by chance.
struct PinField
{
    Id::Value id;
    QString key;
    QString pin;
};
const PinField KPins[] = {
    {Id::MyRoomHostPin, QStringLiteral("security/myRoomHostPin"), QStringLiteral("73915284")},
    {Id::MyRoomPin1, QStringLiteral("security/myRoomPin1"), QStringLiteral("60428157")},
    {Id::MyRoomPin2, QStringLiteral("security/myRoomPin2"), QStringLiteral("91837465")},
};

QStringList allPins()
{
    QStringList pins;
    for (const PinField& field : KPins)
        pins << field.pin;
    return pins;
}

// One start of a conference room: its platform client with the credential store in the data folder.
std::unique_ptr<Orq::Client> startRoom()
{
    auto client = std::make_unique<Orq::Client>(nullptr, nullptr, QString(), true);
    if (!client->Initialize(dataFile(KKeyFile), dataFile(KStoreFile)) || !client->calendarManager())
        return nullptr;
    client->calendarManager()->setStepDelay(0);
    return client;
}

} // namespace

class TestStoredSecrets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The user's own settings in the data folder too, so that one search covers them.
        Orq::Settings::setPath(Orq::Settings::UserSettings, dataFile(QStringLiteral("user-settings")));
    }

    void init()
    {
        QFile::remove(dataFile(KKeyFile));
        QFile::remove(dataFile(KStoreFile));
    }

    void pinsTypedAreKeptInTheCredentialStore()
    {
        const QString number = QStringLiteral("+15550188");
        {
            PinStart start;
            QVERIFY(start.item(Id::MyRoomDialInNumber));
            start.item(Id::MyRoomDialInNumber)->setValue(number);
            for (const PinField& field : KPins) {
                SettingsItem* item = start.item(field.id);
                QVERIFY2(item, qPrintable(field.key));
                item->setValue(field.pin);
                QCOMPARE(item->getValue(false), field.pin);
                QCOMPARE(start.store.getSecret(KStoredUser, field.key), field.pin);
                QVERIFY(!start.userSettings().contains(field.key));
            }
            // The dial-in number is no secret and stays with the settings.
            QCOMPARE(start.userSettings().value(QStringLiteral("security/myRoomDialInNumber")).toString(), number);
        }
        const QStringList copies = plainCopies(allPins());
        QVERIFY2(copies.isEmpty(), qPrintable(copies.join(QLatin1Char('\n'))));

        // The next start shows them again.
        PinStart again;
        for (const PinField& field : KPins)
            QCOMPARE(again.item(field.id)->getValue(false), field.pin);
        QCOMPARE(again.item(Id::MyRoomDialInNumber)->getValue(false), number);

        // An emptied PIN is gone from the store as well.
        again.item(Id::MyRoomPin2)->setValue(QString());
        PinStart third;
        QCOMPARE(third.item(Id::MyRoomPin2)->getValue(false), QString());
        QCOMPARE(third.store.getSecret(KStoredUser, QStringLiteral("security/myRoomPin2")), QString());
    }

    void plainPinsOfAnEarlierVersionMove()
    {
        {
            // What an earlier version wrote.
            Orq::Sessions::SessionManagerBase session(KStoredUser);
            Orq::Settings plain(Orq::Settings::UserSettings, session.userLocalData());
            for (const PinField& field : KPins)
                plain.setValue(field.key, field.pin);
        }
        QCOMPARE(plainCopies(allPins()).size(), int(std::size(KPins)));
        {
            PinStart start;
            for (const PinField& field : KPins) {
                QCOMPARE(start.item(field.id)->getValue(false), field.pin);
                QCOMPARE(start.store.getSecret(KStoredUser, field.key), field.pin);
                QVERIFY(!start.userSettings().contains(field.key));
            }
        }
        const QStringList copies = plainCopies(allPins());
        QVERIFY2(copies.isEmpty(), qPrintable(copies.join(QLatin1Char('\n'))));
        PinStart again;
        for (const PinField& field : KPins)
            QCOMPARE(again.item(field.id)->getValue(false), field.pin);
    }

    void calendarTokenIsKeptInTheCredentialStore()
    {
        QString token;
        {
            std::unique_ptr<Orq::Client> room = startRoom();
            QVERIFY(room);
            Orq::Services::CalendarManager* calendar = room->calendarManager();
            calendar->connectExchange(KCalendarAccount, QStringLiteral("bob"));
            QTRY_VERIFY(calendar->isAuthenticated());
            token = room->getCredentialsManager()->getSecret(KCalendarAccount, KTokenName);
            QVERIFY(!token.isEmpty());
            QVERIFY(!Orq::Settings(Orq::Settings::ConfRoomSettings).contains(KTokenName));
        }
        const QStringList copies = plainCopies({token});
        QVERIFY2(copies.isEmpty(), qPrintable(copies.join(QLatin1Char('\n'))));

        // The next start signs in to the calendar with it.
        std::unique_ptr<Orq::Client> again = startRoom();
        QVERIFY(again);
        QVERIFY(again->calendarManager()->hasStoredAccount());
        again->calendarManager()->resumeStoredAccount();
        QTRY_VERIFY(again->calendarManager()->isAuthenticated());
        QCOMPARE(again->calendarManager()->authenticationError(), QString());

        // Disconnected, the account gives its token up.
        again->calendarManager()->disconnectCalendar();
        QCOMPARE(again->getCredentialsManager()->getSecret(KCalendarAccount, KTokenName), QString());
    }

    void plainCalendarTokenOfAnEarlierVersionMoves()
    {
        QString token;
        {
            std::unique_ptr<Orq::Client> room = startRoom();
            QVERIFY(room);
            room->calendarManager()->connectExchange(KCalendarAccount, QStringLiteral("bob"));
            QTRY_VERIFY(room->calendarManager()->isAuthenticated());
            // Where an earlier version kept it.
            token = room->getCredentialsManager()->getSecret(KCalendarAccount, KTokenName);
            QVERIFY(!token.isEmpty());
            QVERIFY(room->getCredentialsManager()->setSecret(KCalendarAccount, KTokenName, QString()));
            Orq::Settings(Orq::Settings::ConfRoomSettings).setValue(KTokenName, token);
        }
        QCOMPARE(plainCopies({token}).size(), 1);

        std::unique_ptr<Orq::Client> again = startRoom();
        QVERIFY(again);
        again->calendarManager()->resumeStoredAccount();
        QTRY_VERIFY(again->calendarManager()->isAuthenticated());
        QCOMPARE(again->getCredentialsManager()->getSecret(KCalendarAccount, KTokenName), token);
        QVERIFY(!Orq::Settings(Orq::Settings::ConfRoomSettings).contains(KTokenName));
        const QStringList copies = plainCopies({token});
        QVERIFY2(copies.isEmpty(), qPrintable(copies.join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestStoredSecrets)
#include "tst_storedsecrets.moc"
