/*
 * Lets the user choose between an automatic location and one typed in with a time zone, and
 * reports the choice through locationChanged. prepare fills the form from the settings and starts
 * the clock timer; edits lead to updateUi, which refreshes the button and the texts. Publishing,
 * clearing or closing ends in reset, which empties the form, hides the window and stops the timer.
 * The automatic location comes in through locationsReceived and is kept in m_AutoLocation across
 * resets.
 */
#include "location_publish.h"

#include "Dialogs/location_publish_form.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/string_helper.h"

#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QLayout>
#include <QRegExp>
#include <QStandardItemModel>
#include <QTextStream>
#include <QTimer>

namespace Dialogs {

const QString LocationPublish::KDontAskAgain = QStringLiteral("presence/location_publish/dontAskAgain");
const QString LocationPublish::KAccepted = QStringLiteral("presence/location_publish/accepted");
const QString LocationPublish::KLastReceivedIpAddress
    = QStringLiteral("presence/location_publish/last_received_ip_address");
const QString LocationPublish::KManuallyPublished = QStringLiteral("presence/location_publish/manually_published");
const QString LocationPublish::KLastPublishedManualLocation
    = QStringLiteral("presence/location_publish/last_published_manual_location");
const QString LocationPublish::KLastPublishedTimezone
    = QStringLiteral("presence/location_publish/last_published_timezone");

namespace {

// In milliseconds, so the displayed times are brought up to date once a minute.
const int KRefreshInterval = 60000;
const QSize KMaximumSize(800, 600);

// The offset inside "(UTC+05:30) ...".
QString offsetOf(const QString& entry)
{
    // In "(UTC+05:30) Delhi" the "UTC" is at 1 and the bracket at 10, so 6 characters from
    // position 4 give "+05:30". Entries without "UTC", such as "No Time", give an empty string.
    const int start = entry.indexOf(QLatin1String("UTC"));
    if (start < 0)
        return QString();
    const int end = entry.indexOf(QLatin1Char(')'), start);
    return entry.mid(start + 3, end < 0 ? -1 : end - start - 3);
}

} // namespace

LocationPublish::LocationPublish(Orq::Sessions::SessionManagerBase* sessionManager, QWidget* parent)
    : Widgets::Window(parent, false, false)
    , m_Ui(std::make_unique<Ui::LocationPublishDialog>())
    , m_Timer(new QTimer(this))
    , m_SessionManager(sessionManager)
{
    m_Ui->setupUi(this);
    setMaximumSize(KMaximumSize);
    setResizable(false);
    setCanMaximize(false);
    m_Timer->setInterval(KRefreshInterval);
    // Must come before fillTimeList, which appends the loaded zones to its own entries.
    loadTimeZones();

    CHECKED_CONNECT(m_Timer, &QTimer::timeout, this, &LocationPublish::updateTimeRelatedText);
    CHECKED_CONNECT(m_Ui->regionEdit, &QLineEdit::textChanged, this, &LocationPublish::locationTextChanged);
    CHECKED_CONNECT(m_Ui->timeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &LocationPublish::timezoneIndexChanged);
    CHECKED_CONNECT(m_Ui->buttonGroup, qOverload<QAbstractButton*, bool>(&QButtonGroup::buttonToggled), this,
        &LocationPublish::updateUi);
    CHECKED_CONNECT(m_Ui->dstCheckBox, &QCheckBox::toggled, this, &LocationPublish::updateUi);
    CHECKED_CONNECT(m_Ui->setLocationButton, &QPushButton::clicked, this, &LocationPublish::setLocation);
    CHECKED_CONNECT(m_Ui->clearLocationButton, &QPushButton::clicked, this, &LocationPublish::clearLocation);
    // Filled after the connections are made, so that the index change reaches
    // timezoneIndexChanged, which sets the state of the daylight saving box.
    fillTimeList();
    updateUi();
}

LocationPublish::~LocationPublish() = default;

QString LocationPublish::displayText(const Info& info)
{
    if (!info.manualLocation.isEmpty())
        return info.manualLocation;
    // Austin in Texas, United States, reads "Austin, Texas"; Paris in France reads "Paris,
    // France".
    const bool unitedStates = info.country.compare(QLatin1String("UNITED STATES"), Qt::CaseInsensitive) == 0;
    const QString second = unitedStates ? info.state : info.country;
    return second.isEmpty() ? info.city : info.city + QStringLiteral(", ") + second;
}

bool LocationPublish::sameLocation(const Info& first, const Info& second)
{
    return first.timeZone == second.timeZone && first.manualLocation == second.manualLocation
        && first.city == second.city && first.country == second.country && first.state == second.state;
}

bool LocationPublish::isBlank(const Info& info)
{
    // An Info that holds only an IP address still counts as blank, since sameLocation does not
    // compare it.
    return sameLocation(info, Info());
}

void LocationPublish::prepare()
{
    const Orq::Settings settings(
        Orq::Settings::UserSettings, m_SessionManager ? m_SessionManager->userLocalData() : nullptr);
    // The setting says "don't ask" and the box says "always ask", so the value is inverted here
    // and again when it is emitted.
    m_Ui->alwaysAskCheckbox->setChecked(!settings.value(KDontAskAgain, false).toBool());
    if (settings.value(KManuallyPublished, false).toBool()) {
        m_Ui->manualLocation->setChecked(true);
        m_Ui->regionEdit->setText(settings.value(KLastPublishedManualLocation).toString());
    }
    fillTimeList();
    updateUi();
    // The wrapped texts decide the height, which a window's own size hint leaves out.
    adjustSize();
    if (layout() && layout()->hasHeightForWidth())
        resize(width(), qMax(height(), layout()->totalHeightForWidth(width())));
    m_Timer->start();
}

LocationPublish::Info LocationPublish::getManualLocationInfo() const
{
    Info info;
    info.manualLocation = m_Ui->regionEdit->text().simplified();
    // Index 0 is "No Time": the place is returned with an empty time zone.
    if (m_Ui->timeComboBox->currentIndex() == 0 || m_Ui->timeComboBox->currentText().isEmpty())
        return info;
    QString offset = offsetOf(m_Ui->timeComboBox->currentText());
    if (m_Ui->dstCheckBox->isEnabled() && m_Ui->dstCheckBox->isChecked()) {
        // For "+05:30" the groups are "+05", "+" and ":30".
        QRegExp hours(QStringLiteral("(([+|-]{1})[\\d]{2})(:[\\d]{2})"));
        if (!hours.exactMatch(offset))
            APP_LOG(4) << "hours.exactMatch( timeZone ) failed";
        bool ok = false;
        const int hour = hours.cap(1).toInt(&ok) + 1;
        if (!ok)
            APP_LOG(4) << "ok failed";
        // The hour is moved as a signed number and then written as sign, two digits and the old
        // minutes: "+05:30" becomes "+06:30", and "-08:00" becomes "-07:00".
        offset = hours.cap(2) + QStringLiteral("%1").arg(qAbs(hour), 2, 10, QLatin1Char('0')) + hours.cap(3);
    }
    info.timeZone = offset;
    return info;
}

bool LocationPublish::canClose()
{
    // The owner keeps the window for the next question; closing is answering nothing.
    reset();
    return false;
}

void LocationPublish::locationsReceived(Info automatic, Info manual)
{
    // Stored first, because the changes below trigger slots that already display it.
    m_AutoLocation = automatic;
    if (!manual.manualLocation.isEmpty()) {
        m_Ui->manualLocation->setChecked(true);
        m_Ui->regionEdit->setText(manual.manualLocation);
    } else {
        m_Ui->autoLocation->setChecked(true);
    }
    updateUi();
}

void LocationPublish::locationTextChanged()
{
    // Typing a place selects the manual option. Empty text does not, so reset can clear the field
    // without undoing its return to automatic.
    if (!m_Ui->manualLocation->isChecked() && !m_Ui->regionEdit->text().simplified().isEmpty())
        m_Ui->manualLocation->setChecked(true);
    updateUi();
}

void LocationPublish::timezoneIndexChanged()
{
    const int index = m_Ui->timeComboBox->currentIndex();
    // Daylight saving has nothing to shift while "No Time" is chosen.
    m_Ui->dstCheckBox->setEnabled(index > 0);
    if (!m_Ui->manualLocation->isChecked() && index > 0)
        m_Ui->manualLocation->setChecked(true);
    updateUi();
}

void LocationPublish::updateTimeRelatedText()
{
    const auto timeAt = [](const Info& info) {
        // An empty or invalid offset shows no time at all.
        if (info.timeZone.isEmpty())
            return QString();
        const QDateTime there = Utils::StringHelper::dateTimeFromUtcOffset(info.timeZone);
        return there.isValid() ? Utils::StringHelper::timeToString(there.time()) : QString();
    };
    const Info chosen = chosenLocation();
    const QString place = displayText(chosen);
    const QString time = timeAt(chosen);
    m_Ui->locationToPublish->setText(tr("Location to be published: %1  %2").arg(place, time));
    m_Ui->autoLocation->setText(
        tr("Use automatic location: %1  %2").arg(displayText(m_AutoLocation), timeAt(m_AutoLocation)));
    // With neither place nor time the label would end in blanks, so a screen reader gets a full
    // sentence instead.
    m_Ui->locationToPublish->setAccessibleName(place.isEmpty() && time.isEmpty()
            ? tr("Location to be published is not set")
            : m_Ui->locationToPublish->text());
}

void LocationPublish::setLocation()
{
    // Taken before reset empties the fields it is read from.
    const Info chosen = chosenLocation();
    const bool manual = m_Ui->manualLocation->isChecked();
    Orq::Settings settings(Orq::Settings::UserSettings, m_SessionManager ? m_SessionManager->userLocalData() : nullptr);
    if (manual) {
        settings.setValue(KLastPublishedManualLocation, m_Ui->regionEdit->text().simplified());
        // Stores the offset without the daylight saving hour: with "+01:00" and the box ticked,
        // "+02:00" is published but "+01:00" is remembered, so the hour is not added twice next
        // time. An automatic publication leaves both manual values as they were.
        settings.setValue(KLastPublishedTimezone, chosenOffset());
    }
    settings.setValue(KLastReceivedIpAddress, m_AutoLocation.ipAddress);
    settings.setValue(KManuallyPublished, manual);
    emit locationChanged(chosen, !m_Ui->alwaysAskCheckbox->isChecked(), true);
    reset();
}

void LocationPublish::clearLocation()
{
    // Writes no settings, so the answers of the last publication are still there for the next
    // prepare.
    emit locationChanged(Info(), !m_Ui->alwaysAskCheckbox->isChecked(), false);
    reset();
}

void LocationPublish::updateUi()
{
    // Only a manual choice with neither place nor time disables the button; either one alone is
    // enough.
    m_Ui->setLocationButton->setEnabled(!(m_Ui->manualLocation->isChecked()
        && m_Ui->regionEdit->text().simplified().isEmpty() && m_Ui->timeComboBox->currentIndex() == 0));
    updateTimeRelatedText();
}

void LocationPublish::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_Ui->retranslateUi(this);
        // fillTimeList replaces the model and with it the current entry, so the index is saved and
        // set again.
        const int index = m_Ui->timeComboBox->currentIndex();
        fillTimeList();
        m_Ui->timeComboBox->setCurrentIndex(index);
        updateUi();
    }
    Widgets::Window::changeEvent(event);
}

void LocationPublish::loadTimeZones()
{
    QFile file(QStringLiteral(":/location_data/timezone.csv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        APP_LOG(3) << "No time zones: " << file.errorString();
        return;
    }
    QTextStream stream(&file);
    // Without this, Qt 5 would decode the file by the system's locale.
    stream.setCodec("UTF-8");
    while (!stream.atEnd()) {
        // The places are quoted because they may contain commas. From "Delhi, Mumbai",x,+05:30 the
        // first quote is dropped, the next is found at 13, and removing 15 characters leaves
        // x,+05:30, whose second part is the offset.
        QString line = stream.readLine().mid(1);
        const int quote = line.indexOf(QLatin1Char('"'));
        if (quote < 0)
            continue;
        const QString places = line.left(quote);
        line.remove(0, quote + 2);
        const QStringList parts = line.split(QLatin1Char(','), Qt::KeepEmptyParts);
        if (parts.size() < 2)
            continue;
        const QString entry = QStringLiteral("(UTC%1) %2").arg(parts.at(1), places);
        // Prepending reverses the negative rows: -03:00, -05:00, +01:00 in the file become -05:00,
        // -03:00, +01:00. The list is therefore in order only if the file runs outwards from zero.
        if (parts.at(1).startsWith(QLatin1Char('-')))
            m_TimeZones.prepend(entry);
        else
            m_TimeZones.append(entry);
    }
}

void LocationPublish::fillTimeList()
{
    const Orq::Settings settings(
        Orq::Settings::UserSettings, m_SessionManager ? m_SessionManager->userLocalData() : nullptr);
    // "No Time" must stay first, as index 0 means no time zone throughout this class; the second
    // entry is a heading.
    QStringList head{tr("No Time"), tr("Suggested times")};

    const int localOffset = QDateTime::currentDateTime().offsetFromUtc();
    // QTime has no sign, so the size is formatted alone and the sign put in front: -12600 seconds
    // give 03:30 and then "(UTC-03:30)".
    const QTime magnitude = QTime(0, 0).addSecs(qAbs(localOffset));
    head << QStringLiteral("(UTC%1%2)")
                .arg(localOffset < 0 ? QStringLiteral("-") : QStringLiteral("+"),
                    magnitude.toString(QStringLiteral("hh:mm")))
            + tr(" (Computer time)");
    if (!m_AutoLocation.timeZone.isEmpty())
        head << QStringLiteral("(UTC%1)").arg(m_AutoLocation.timeZone) + tr(" (Automatic time)");
    int lastUsedIndex = 0;
    const QString lastUsed = settings.value(KLastPublishedTimezone).toString();
    if (!lastUsed.isEmpty()) {
        head << QStringLiteral("(UTC%1)").arg(lastUsed) + tr(" (Last used)");
        // One past the entry's row in head, because the separator inserted at 1 moves it down:
        // with four entries, "Last used" goes from row 3 to row 4.
        lastUsedIndex = head.size();
    }

    auto* model = new QStandardItemModel(m_Ui->timeComboBox);
    for (const QString& text : head + m_TimeZones)
        model->appendRow(new QStandardItem(text));
    // Fetched before the separators go in, while the heading is still row 1. It can be neither
    // enabled nor selected.
    QStandardItem* suggested = model->item(1);
    QFont italic = suggested->font();
    italic.setItalic(true);
    suggested->setFont(italic);
    suggested->setFlags(suggested->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));

    // The combo box deletes the model it owned before.
    m_Ui->timeComboBox->setModel(model);
    m_Ui->timeComboBox->insertSeparator(1);
    // The first separator has moved the head down by one, so this lands between the head and the
    // time-zone table: row 5 for four entries.
    m_Ui->timeComboBox->insertSeparator(head.size() + 1);

    // If no zone was remembered, lastUsedIndex is still 0 and selects "No Time".
    if (settings.value(KManuallyPublished, false).toBool())
        m_Ui->timeComboBox->setCurrentIndex(lastUsedIndex);
}

QString LocationPublish::chosenOffset() const
{
    return m_Ui->timeComboBox->currentIndex() == 0 ? QString() : offsetOf(m_Ui->timeComboBox->currentText());
}

LocationPublish::Info LocationPublish::chosenLocation() const
{
    return m_Ui->autoLocation->isChecked() ? m_AutoLocation : getManualLocationInfo();
}

void LocationPublish::reset()
{
    m_Ui->dstCheckBox->setChecked(false);
    // Chosen before the fields are emptied; their change slots switch to manual only for text or
    // an index above 0, so automatic stays selected.
    m_Ui->autoLocation->setChecked(true);
    m_Ui->regionEdit->clear();
    m_Ui->timeComboBox->setCurrentIndex(0);
    hide();
    m_Timer->stop();
}

} // namespace Dialogs
