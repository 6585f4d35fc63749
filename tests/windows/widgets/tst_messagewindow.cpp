/*
 * Drives message boxes as a user would and checks what they report, return and look like. A test
 * creates a box, attaches a Reports recorder before answering, answers through answer(), compares
 * the recorded list and lastly uses gone() to see that the closed box deleted itself. The
 * asynchronous creators return the box at once, so those tests wait for it to become visible; the
 * synchronous ones block, so their tests queue the answer beforehand and reach the box through a
 * pointer that the call fills in. Boxes are held in QPointer, since they are destroyed during the
 * test.
 */
#include "testmain.h"

#include "eventturns.h"

#include "Dialogs/message_window.h"
#include "libqml/utils/style.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

using Button = QDialogButtonBox::StandardButton;
using Buttons = QDialogButtonBox::StandardButtons;

namespace {

// Writes down every report of a box, in order.
class Reports : public QObject
{
public:
    // Has to be made before the box is answered, as earlier signals are lost. The recorder keeps
    // its own list and no pointer to the box, so the list can still be read once the box is
    // deleted.
    explicit Reports(Dialogs::MessageWindow* box)
    {
        // The bool goes into the text as a number, so a ticked check box gives
        // "messageAccepted(1)" and an unticked one "messageAccepted(0)".
        connect(box, &Dialogs::MessageWindow::messageAccepted, this,
            [this](bool dontAsk) { m_List << QString("messageAccepted(%1)").arg(dontAsk); });
        connect(box, &Dialogs::MessageWindow::messageRejected, this,
            [this](bool dontAsk) { m_List << QString("messageRejected(%1)").arg(dontAsk); });
        connect(box, &Dialogs::MessageWindow::accepted, this,
            [this](bool accepted, bool dontAsk) { m_List << QString("accepted(%1,%2)").arg(accepted).arg(dontAsk); });
        connect(box, &Dialogs::MessageWindow::closed, this, [this] { m_List << "closed()"; });
    }
    const QStringList& list() const { return m_List; }

private:
    QStringList m_List;
};

// Answers like a user: clicks the button, or closes the box with the title-bar button for NoButton.
void answer(Dialogs::MessageWindow* box, Button button)
{
    // button() returns null for NoButton, and also for a button the box does not have, so both end
    // in the close branch. That branch needs the native window, which exists only once the box has
    // been shown; hence the callers wait for visibility first.
    if (QPushButton* pushButton = box->buttonBox()->button(button))
        pushButton->click();
    else
        box->windowHandle()->close();
}

// Brackets every text of the box's own translation context.
class BracketTranslator : public QTranslator
{
public:
    // An empty translator makes installTranslator() return without announcing a language change.
    // Nothing is loaded from a file here, so the base class would call itself empty and the box
    // would never be told to retranslate.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A null string means "no translation here", so texts of other contexts keep their source
        // wording.
        if (qstrcmp(context, "Dialogs::MessageWindow") != 0)
            return QString();
        return QString("[%1]").arg(QString::fromUtf8(sourceText));
    }
};

// Tells whether the box has deleted itself after closing. Deferred deletions normally wait for the
// event loop; they are delivered here at once, so a box that is still alive afterwards was never
// scheduled for deletion.
bool gone(const QPointer<Dialogs::MessageWindow>& box)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return box.isNull();
}

} // namespace

class TestMessageWindow : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    // Each row gives the modality, whether the check box is ticked, the button to press and the
    // exact sequence of reports. NoButton stands for closing by the title bar.
    void asynchronousReports_data()
    {
        QTest::addColumn<bool>("applicationModal");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("reports");
        const QStringList yes{"messageAccepted(0)", "accepted(1,0)", "closed()"};
        // In a box that is not application-modal, closing by the title bar counts as a rejection,
        // so it gives the same three reports as pressing No.
        const QStringList closedUnanswered{"messageRejected(0)", "accepted(0,0)", "closed()"};
        QTest::newRow("yes") << false << false << int(QDialogButtonBox::Yes) << yes;
        QTest::newRow("no") << false << false << int(QDialogButtonBox::No) << closedUnanswered;
        QTest::newRow("title-bar close") << false << false << int(QDialogButtonBox::NoButton) << closedUnanswered;
        // The tick shows up in both answer signals: "messageRejected(1)" carries it alone, and
        // "accepted(0,1)" has it second, after the 0 for not accepted.
        QTest::newRow("no, never ask again") << false << true << int(QDialogButtonBox::No)
                                             << QStringList{"messageRejected(1)", "accepted(0,1)", "closed()"};
        QTest::newRow("yes, never ask again") << false << true << int(QDialogButtonBox::Yes)
                                              << QStringList{"messageAccepted(1)", "accepted(1,1)", "closed()"};
        QTest::newRow("application-modal yes") << true << false << int(QDialogButtonBox::Yes) << yes;
        // Unlike the box that is not modal, this one reports no rejection when closed by the title
        // bar, only that it closed.
        QTest::newRow("application-modal title-bar close")
            << true << false << int(QDialogButtonBox::NoButton) << QStringList{"closed()"};
    }

    void asynchronousReports()
    {
        QFETCH(bool, applicationModal);
        QFETCH(bool, tick);
        QFETCH(int, button);
        QPointer<Dialogs::MessageWindow> box = Dialogs::MessageWindow::asynch_question("Delete Group",
            "Delete the group?", false, QDialogButtonBox::Yes | QDialogButtonBox::No, true, applicationModal);
        // Connected before the wait, so no report can slip by while the box is coming up.
        Reports reports(box);
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(box->isModal(), applicationModal);
        if (tick)
            box->findChild<QCheckBox*>("newerAskAgain")->click();
        // The list is compared without waiting, so all the reports have to be made before answer()
        // returns.
        answer(box, Button(button));
        QTEST(reports.list(), "reports");
        QVERIFY(gone(box));
    }

    void answerHandlerClosingTheBoxReportsOnce()
    {
        QPointer<Dialogs::MessageWindow> box
            = Dialogs::MessageWindow::asynch_warning("Chat Room", "The room was closed.", false, QDialogButtonBox::Ok);
        Reports reports(box);
        // Slots run in the order they were connected, so the recorder, connected first, notes
        // messageAccepted before this handler closes the box. The close happens inside that
        // signal, which puts "closed()" ahead of "accepted(1,0)".
        connect(box, &Dialogs::MessageWindow::messageAccepted, box, &QWidget::close);
        QTRY_VERIFY(box->isVisible());
        answer(box, QDialogButtonBox::Ok);
        // The handler's close comes first; the answer's own close adds nothing.
        QCOMPARE(reports.list(), (QStringList{"messageAccepted(0)", "closed()", "accepted(1,0)"}));
        QVERIFY(gone(box));
    }

    void acceptAndClose_data()
    {
        QTest::addColumn<bool>("applicationModal");
        QTest::newRow("application-modal") << true;
        QTest::newRow("not modal") << false;
    }

    void acceptAndClose()
    {
        QFETCH(bool, applicationModal);
        QPointer<Dialogs::MessageWindow> box = Dialogs::MessageWindow::asynch_question(
            "Call", "Answer the call?", false, QDialogButtonBox::Yes | QDialogButtonBox::No, false, applicationModal);
        Reports reports(box);
        QTRY_VERIFY(box->isVisible());
        // Accepting from code differs from pressing Yes: messageAccepted and closed are reported,
        // but the accepted signal with its two values is not. The same holds for both modalities.
        box->acceptAndClose();
        QCOMPARE(reports.list(), (QStringList{"messageAccepted(0)", "closed()"}));
        QVERIFY(gone(box));
    }

    void informationShowsAfterItsDelay()
    {
        const TestSupport::SingleShotsStarted delay;
        QPointer<Dialogs::MessageWindow> box
            = Dialogs::MessageWindow::asynch_information("Presence", "You appear offline.", false, 500);
        // Not at once, nor from a queued call.
        QVERIFY(TestSupport::queuedCallsRan());
        // The pointer is valid from the start although the box stays hidden until its 500 ms are
        // over, so a caller can hold or close it before it shows.
        QVERIFY(box);
        QVERIFY(!box->isVisible());
        QVERIFY(delay.fired());
        QVERIFY(box);
        QVERIFY(box->isVisible());
        box->close();
        QVERIFY(gone(box));
    }

    // The code is the call's return value, 1 for an accepting button and 0 otherwise. The result
    // is the button value written through the pointer argument, and the two can disagree when the
    // box is closed without an answer.
    void synchronousResults_data()
    {
        QTest::addColumn<QString>("creator");
        QTest::addColumn<bool>("applicationModal");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("reports");
        const int yesNo = QDialogButtonBox::Yes | QDialogButtonBox::No;
        const int close = QDialogButtonBox::NoButton;
        QTest::newRow("critical ok") << "critical" << false << int(QDialogButtonBox::Ok) << int(QDialogButtonBox::Ok)
                                     << 1 << int(QDialogButtonBox::Ok)
                                     << QStringList{"messageAccepted(0)", "accepted(1,0)", "closed()"};
        QTest::newRow("question yes") << "question" << false << yesNo << int(QDialogButtonBox::Yes) << 1
                                      << int(QDialogButtonBox::Yes)
                                      << QStringList{"messageAccepted(0)", "accepted(1,0)", "closed()"};
        QTest::newRow("question no") << "question" << false << yesNo << int(QDialogButtonBox::No) << 0
                                     << int(QDialogButtonBox::No)
                                     << QStringList{"messageRejected(0)", "accepted(0,0)", "closed()"};
        // Closed unanswered and not application-modal: the result is 0, the value of NoButton,
        // although the box has a No button, and a rejection is reported.
        QTest::newRow("closed unanswered") << "information" << false << yesNo << close << 0 << 0
                                           << QStringList{"messageRejected(0)", "accepted(0,0)", "closed()"};
        // Application-modal boxes name a fallback button when closed unanswered. Here it is No,
        // yet the reports hold no rejection.
        QTest::newRow("application-modal yes/no closed")
            << "question" << true << yesNo << close << 0 << int(QDialogButtonBox::No) << QStringList{"closed()"};
        // With Ok as the only button the result is Ok even though nobody pressed it; only the
        // code, 0 instead of 1, tells this from a real Ok.
        QTest::newRow("application-modal ok closed") << "information" << true << int(QDialogButtonBox::Ok) << close << 0
                                                     << int(QDialogButtonBox::Ok) << QStringList{"closed()"};
        // Without a No button, Cancel is the fallback.
        QTest::newRow("application-modal yes/cancel closed")
            << "information" << true << int(QDialogButtonBox::Yes | QDialogButtonBox::Cancel) << close << 0
            << int(QDialogButtonBox::Cancel) << QStringList{"closed()"};
        // Neither Yes nor Retry serves as a fallback, so the result is 0 here.
        QTest::newRow("application-modal without a fallback closed")
            << "question" << true << int(QDialogButtonBox::Yes | QDialogButtonBox::Retry) << close << 0 << 0
            << QStringList{"closed()"};
        QTest::newRow("application-modal yes")
            << "question" << true << yesNo << int(QDialogButtonBox::Yes) << 1 << int(QDialogButtonBox::Yes)
            << QStringList{"messageAccepted(0)", "accepted(1,0)", "closed()"};
    }

    // The synchronous call does not return until the box is closed, so the answer is queued first
    // and runs in the event loop of the call. The lambda may use the locals by reference, because
    // this function is still blocked in the call at that time.
    void synchronousResults()
    {
        QFETCH(QString, creator);
        QFETCH(bool, applicationModal);
        QFETCH(int, buttons);
        QFETCH(int, button);
        QPointer<Dialogs::MessageWindow> box;
        std::unique_ptr<Reports> reports;
        bool modal = false;
        QTimer::singleShot(0, [&] {
            // The call has to store the new box in the pointer before it starts waiting, or there
            // would be nothing to answer. On failure this check leaves only the lambda, not the
            // test.
            QVERIFY(box);
            reports = std::make_unique<Reports>(box);
            // Read while the box is open, as neither property can be asked for once it has closed.
            modal = box->isModal() && box->isVisible();
            answer(box, Button(button));
        });
        // Neither value is a possible outcome in the table, so a result the call left untouched
        // cannot pass for 0.
        int result = -1;
        int code = -1;
        if (creator == "critical")
            code = Dialogs::MessageWindow::synch_critical(
                "Error", "It failed.", false, Buttons(buttons), &result, nullptr, &box);
        else if (creator == "information")
            code = Dialogs::MessageWindow::synch_information(
                "Note", "It happened.", false, Buttons(buttons), &result, false, applicationModal, nullptr, &box);
        else
            code = Dialogs::MessageWindow::synch_question("Question", "Go on?", applicationModal, false,
                Buttons(buttons), &result, QDialogButtonBox::NoButton, nullptr, &box);
        // Still null if the queued answer never got as far as the recorder.
        QVERIFY(reports);
        // A box that is not application-modal still blocks its caller, but must not call itself
        // modal.
        QCOMPARE(modal, applicationModal);
        QTEST(code, "code");
        QTEST(result, "result");
        QTEST(reports->list(), "reports");
        QVERIFY(gone(box));
    }

    void synchronousQuestionFocusesItsButton()
    {
        QPointer<Dialogs::MessageWindow> box;
        QString focused;
        QTimer::singleShot(0, [&] {
            // Asks for the focus widget within the box, which is known even if the window is not
            // the active one. With no focus widget the name stays empty and the comparison below
            // fails.
            if (QWidget* widget = box->focusWidget())
                focused = widget->objectName();
            box->close();
        });
        // No is given as the button to focus, and the result pointer is null because this caller
        // does not need the answer.
        Dialogs::MessageWindow::synch_question("End Call", "End the call?", false, false,
            QDialogButtonBox::Yes | QDialogButtonBox::No, nullptr, QDialogButtonBox::No, nullptr, &box);
        QCOMPARE(focused, QString("noButton"));
    }

    // The pointer handed to the synchronous call already holds another live box. The call has to
    // replace it with its own box before waiting; otherwise the queued lambda would find, and
    // close, the old one.
    void windowPointerStillHoldingABox()
    {
        QPointer<Dialogs::MessageWindow> old = Dialogs::MessageWindow::asynch_warning("Old", "Old box.", false);
        QPointer<Dialogs::MessageWindow> box = old;
        bool replaced = false;
        QTimer::singleShot(0, [&] {
            replaced = box && box != old && box->text() == "New box.";
            box->close();
        });
        Dialogs::MessageWindow::synch_critical("New", "New box.", false, QDialogButtonBox::Ok, nullptr, nullptr, &box);
        QVERIFY(replaced);
        // The old box must come through the other's whole life unharmed and still show itself
        // afterwards.
        QVERIFY(old);
        QTRY_VERIFY(old->isVisible());
        old->close();
        QVERIFY(gone(old));
    }

    void longTextWrapsWithinTheDialog()
    {
        // 48 characters repeated 12 times make 576, far too many for one line in a dialog of at
        // most 500 pixels, so the label has to grow in height instead.
        const QString text = QString("A line of some length that the box has to wrap. ").repeated(12);
        QPointer<Dialogs::MessageWindow> box
            = Dialogs::MessageWindow::asynch_critical("Error", text, false, QDialogButtonBox::Ok);
        QTRY_VERIFY(box->isVisible());
        auto* label = box->findChild<QLabel*>("messageText");
        auto* dialog = box->findChild<QDialog*>("messageWindowDialog");
        QVERIFY(label && dialog);
        // Wrapping is a matter of display only; the box still hands back the text exactly as it
        // was given.
        QCOMPARE(box->text(), text);
        QVERIFY(dialog->width() >= 350);
        QVERIFY(dialog->width() <= 500);
        QVERIFY(label->height() > 3 * label->fontMetrics().height());
        box->close();
        QVERIFY(gone(box));
    }

    // A box opens centred over the window it belongs to, wholly on the screen, in the theme's
    // colours and font.
    void opensOverItsWindowInTheTheme_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::newRow("middle of the screen") << QRect(250, 200, 300, 200);
        // This owner's centre lies near (660, 500). A box 350 wide centred there would reach to
        // about 835, beyond the right edge of a screen 800 wide, so it would have to be moved
        // inwards.
        QTest::newRow("at the screen's corner") << QRect(560, 440, 200, 120);
    }

    void opensOverItsWindowInTheTheme()
    {
        QFETCH(QRect, owner);
        QWidget window;
        window.setGeometry(owner);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPointer<Dialogs::MessageWindow> box = Dialogs::MessageWindow::asynch_warning(
            "Warning", "Something went wrong.", false, QDialogButtonBox::Ok, &window);
        QTRY_VERIFY(box->isVisible());
        const QRect frame = box->frameGeometry();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(frame),
            qPrintable(QString("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        // Centred unless the screen's edge is in the way.
        const QRect centred = QRect(QPoint(), frame.size())
                                  .translated(window.frameGeometry().center() - QRect(QPoint(), frame.size()).center());
        // Where the centred place would stick out of the screen, only the earlier check that the
        // frame lies wholly on the screen applies.
        if (screen.contains(centred))
            QCOMPARE(frame.topLeft(), centred.topLeft());

        QCOMPARE(box->palette().color(QPalette::Window), m_Style.getColor("ContentBackground"));
        QCOMPARE(box->palette().color(QPalette::WindowText), m_Style.getColor("PrimaryContentText"));
        // Guards the next comparison, which would say little about the theme if its family were
        // empty.
        QVERIFY(!m_Style.fontFamily().isEmpty());
        QCOMPARE(box->findChild<QLabel*>("messageText")->font().family(), m_Style.fontFamily());
        box->close();
        QVERIFY(gone(box));
    }

    void languageChange()
    {
        QPointer<Dialogs::MessageWindow> box = Dialogs::MessageWindow::asynch_question(
            "Question", "Go on?", false, QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel, true);
        QTRY_VERIFY(box->isVisible());
        auto* check = box->findChild<QCheckBox*>("newerAskAgain");
        QVERIFY(check && check->isVisible());
        QCOMPARE(check->text(), QString("Never ask again"));
        QCOMPARE(box->buttonBox()->button(QDialogButtonBox::Cancel)->text(), QString("Cancel"));

        BracketTranslator translator;
        // Installing the translator makes the application post language changes to its top-level
        // widgets, so the new texts appear only after events have run; hence the waiting
        // comparison that follows.
        QCoreApplication::installTranslator(&translator);
        QTRY_COMPARE(check->text(), QString("[Never ask again]"));
        // The translator answers only for the box's own context, so the brackets prove that the
        // button texts come from there and not from Qt's standard button texts.
        QCOMPARE(box->buttonBox()->button(QDialogButtonBox::Yes)->text(), QString("[Yes]"));
        QCOMPARE(box->buttonBox()->button(QDialogButtonBox::No)->text(), QString("[No]"));
        QCOMPARE(box->buttonBox()->button(QDialogButtonBox::Cancel)->text(), QString("[Cancel]"));
        QCoreApplication::removeTranslator(&translator);
        // Removing the translator announces a change as well, and the box must go back to the
        // source texts.
        QTRY_COMPARE(check->text(), QString("Never ask again"));
        box->close();
        QVERIFY(gone(box));
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestMessageWindow)
#include "tst_messagewindow.moc"
