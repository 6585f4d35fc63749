/*
 * Runs a TextFieldActionsHandler against the fields of fields.qml and a few plain C++ objects,
 * checking which commands it offers, where it sends them and what it forgets when a context goes.
 * Before each test init() empties the clipboard, notes the size of the log and builds a new
 * handler and view; cleanup() destroys both and fails the test if Qt warned in between. The tests
 * move focus, selection and clipboard, then read the outcome from the handler's signals and
 * predicates, the field's properties, the clipboard or the log. Clipboard, log and message handler
 * are shared by the whole process, so the tests depend on that reset.
 */
#include "testmain.h"

#include <Utils/Menu/textfield_actions_handler.h>

#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMessageLogContext>
#include <QMetaObject>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using Utils::TextFieldActionsHandler;
using ZQ::Core::Logging::ApacheLogger;

namespace {

// Filled by recordWarnings(), emptied by init() and required to be empty by cleanup(), so a QML
// error in mid-test fails that test even when its own checks pass.
QStringList s_Warnings;
QtMessageHandler s_PreviousHandler = nullptr;

// Passes each message on to the earlier handler, so the run's normal output is kept; debug and
// info messages are not collected.
void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        s_Warnings << message;
    if (s_PreviousHandler)
        s_PreviousHandler(type, context, message);
}

// An empty text clears the clipboard: text items count even an empty text as something to paste.
void setClipboardText(const QString& text)
{
    if (text.isEmpty())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(text);
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// A context written in C++: the commands are found by name, whatever the object is.
class TextLikeObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectedText MEMBER m_SelectedText)
    Q_PROPERTY(bool readOnly MEMBER m_ReadOnly)
    Q_PROPERTY(bool canPaste MEMBER m_CanPaste)

public:
    // The commands do nothing: they only have to be found by name, which Q_INVOKABLE makes
    // possible.
    Q_INVOKABLE void copy() { }
    Q_INVOKABLE void cut() { }
    Q_INVOKABLE void paste() { }
    Q_INVOKABLE void selectAll() { }

    // The properties have no NOTIFY signal, so writing these fields tells nobody; set them before
    // the object is handed to setEnabled().
    QString m_SelectedText;
    bool m_ReadOnly = false;
    bool m_CanPaste = false;
};

// The four state signals of one handler.
struct StateSpies
{
    // A spy sees only what is emitted after it is made, so create this right before the step under
    // test, or call clear() there.
    explicit StateSpies(TextFieldActionsHandler* handler)
        : copy(handler, &TextFieldActionsHandler::copyEnabled)
        , cut(handler, &TextFieldActionsHandler::cutEnabled)
        , paste(handler, &TextFieldActionsHandler::pasteEnabled)
        , selectAll(handler, &TextFieldActionsHandler::selectAllEnabled)
    {
    }

    void clear()
    {
        copy.clear();
        cut.clear();
        paste.clear();
        selectAll.clear();
    }
    // Counts repeats too: a total of 4 with no "-" in lastStates() means that each signal came
    // exactly once.
    int total() const { return copy.count() + cut.count() + paste.count() + selectAll.count(); }

    // The state each signal announced last; "-" for a signal not emitted.
    static QString last(const QSignalSpy& spy)
    {
        // Emptiness is tested first, since last() must not be called on an empty list.
        return spy.isEmpty()            ? QStringLiteral("-")
            : spy.last().at(0).toBool() ? QStringLiteral("on")
                                        : QStringLiteral("off");
    }
    // The order copy, cut, paste, select all is the one the expected lists are written in.
    QStringList lastStates() const { return {last(copy), last(cut), last(paste), last(selectAll)}; }

    QSignalSpy copy;
    QSignalSpy cut;
    QSignalSpy paste;
    QSignalSpy selectAll;
};

// What a popup menu would show for an action: its text, or "---" for a separator, and "(off)" when disabled.
QString describeAction(const QAction* action)
{
    if (action->isSeparator())
        return QStringLiteral("---");
    return action->isEnabled() ? action->text() : action->text() + QStringLiteral(" (off)");
}

} // namespace

// Qt Test calls initTestCase() and cleanupTestCase() once, and init() and cleanup() around each
// test function and each of its data rows. A function ending in _data fills the table for the one
// it is named after. Every row therefore starts with a new handler and new fields, whatever the
// row before did to them.
class TestTextFieldActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void focusedFieldAnnouncesState_data();
    void focusedFieldAnnouncesState();
    void selectionDrivesCopyAndCut();
    void commandsReachField_data();
    void commandsReachField();
    void clipboardChangeUpdatesPaste();
    void contextHandlingPaste_data();
    void contextHandlingPaste();
    void switchingContexts();
    void leavingContextForgetsSelection_data();
    void leavingContextForgetsSelection();
    void commandsWithoutTargetAreLogged_data();
    void commandsWithoutTargetAreLogged();
    void editActions_data();
    void editActions();
    void editActionsForwardCommands();

private:
    QQuickItem* field(const QString& name) const;
    void focusWithSelection(QQuickItem* item, int start, int end);
    QString logSinceStart() const;

    QTemporaryDir m_LogDir;
    // Where the current test's part of the log begins; set by init(), used by logSinceStart().
    qint64 m_LogOffset = 0;
    // Declared before m_View, so that if cleanup() did not run, the view is still destroyed first.
    std::unique_ptr<TextFieldActionsHandler> m_Handler;
    std::unique_ptr<QQuickView> m_View;
};

// The tests of failed commands read the logger's file, so a running logger is a precondition. A
// failed check here makes Qt Test skip all the tests.
void TestTextFieldActions::initTestCase()
{
    QVERIFY(m_LogDir.isValid());
    QVERIFY(ApacheLogger::CopyLogConfiguration(QString(), m_LogDir.path()));
    ApacheLogger::ReStart();
    QVERIFY(ApacheLogger::isRunning());
    // The call returns the handler in force so far, which recordWarnings() needs for passing
    // messages on.
    s_PreviousHandler = qInstallMessageHandler(recordWarnings);
}

void TestTextFieldActions::cleanupTestCase()
{
    // From here on recordWarnings() is no longer called, so messages from the program's shutdown
    // are not collected.
    qInstallMessageHandler(s_PreviousHandler);
}

void TestTextFieldActions::init()
{
    // Cleared before the QML is loaded, so warnings from loading count against the test.
    s_Warnings.clear();
    setClipboardText(QString());
    // Failed commands of earlier rows may already be in the log; reading from this offset keeps
    // them out of the counts. A file that does not exist yet has size 0, so then all of it is
    // read.
    m_LogOffset = QFile(ApacheLogger::currentLogFile()).size();

    m_Handler = std::make_unique<TextFieldActionsHandler>(nullptr);
    m_View = std::make_unique<QQuickView>();
    // Has to precede setSource(): bindings run while the QML loads, and one that uses this name
    // would otherwise warn that it is not defined, which cleanup() turns into a failure.
    m_View->rootContext()->setContextProperty(QStringLiteral("textFieldActionsHandler"), m_Handler.get());
    m_View->setSource(QUrl(QStringLiteral("qrc:/textfield/fields.qml")));
    // If loading failed there would be no root object, and field() would dereference null.
    QCOMPARE(m_View->status(), QQuickView::Ready);
    m_View->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_View.get()));
    // An item gets active focus only in an active window. Without this wait, forceActiveFocus() in
    // the tests might not take effect at once.
    m_View->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_View.get()));
}

void TestTextFieldActions::cleanup()
{
    // The fields go first: they still talk to the handler while they are torn down.
    m_View.reset();
    m_Handler.reset();
    // Checked after both resets, so warnings raised during the teardown count too.
    QVERIFY2(s_Warnings.isEmpty(), qPrintable(s_Warnings.join(QLatin1Char('\n'))));
}

// Searches by objectName below the root item and gives null when nothing matches. The item belongs
// to the view, so the pointer must not be kept past cleanup().
QQuickItem* TestTextFieldActions::field(const QString& name) const
{
    return m_View->rootObject()->findChild<QQuickItem*>(name);
}

// Selects from start up to but not including end: in "hello world", 0 and 5 give "hello", and
// equal values select nothing. The focus comes first, so the handler meets the selection as a
// change in its current context. A failed QVERIFY returns only from this helper: the test is
// marked as failed, but the caller runs on.
void TestTextFieldActions::focusWithSelection(QQuickItem* item, int start, int end)
{
    item->forceActiveFocus();
    QVERIFY(item->hasActiveFocus());
    QVERIFY(QMetaObject::invokeMethod(item, "select", Q_ARG(int, start), Q_ARG(int, end)));
}

// Reads the file afresh on each call, always from m_LogOffset, so a second call in the same test
// also returns what the first one did. If the file cannot be opened or positioned the result is
// empty, which makes the callers' checks fail rather than pass.
QString TestTextFieldActions::logSinceStart() const
{
    QFile file(ApacheLogger::currentLogFile());
    if (!file.open(QIODevice::ReadOnly) || !file.seek(m_LogOffset))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void TestTextFieldActions::focusedFieldAnnouncesState_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("withSelection");
    QTest::addColumn<QString>("clipboard");
    // copy, cut, paste, select all
    QTest::addColumn<QStringList>("states");

    // The input is editable, but paste is off because the clipboard is empty.
    QTest::newRow("input with selection")
        << "input" << false << true << QString() << QStringList{"on", "on", "off", "on"};
    // Read-only switches off cut and paste, even with a selection and clipboard text; copy and
    // select all change no text and stay on.
    QTest::newRow("read-only input with selection")
        << "input" << true << true << "clip" << QStringList{"on", "off", "off", "on"};
    QTest::newRow("input, clipboard text, nothing selected")
        << "input" << false << false << "clip" << QStringList{"off", "off", "on", "on"};
    QTest::newRow("edit with selection and clipboard text")
        << "edit" << false << true << "clip" << QStringList{"on", "on", "on", "on"};
    QTest::newRow("read-only edit with selection")
        << "edit" << true << true << QString() << QStringList{"on", "off", "off", "on"};
    QTest::newRow("read-only edit, clipboard text, nothing selected")
        << "edit" << true << false << "clip" << QStringList{"off", "off", "off", "on"};
}

void TestTextFieldActions::focusedFieldAnnouncesState()
{
    QFETCH(QString, fieldName);
    QFETCH(bool, readOnly);
    QFETCH(bool, withSelection);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, states);

    // Clipboard, read-only flag and selection are all in place before the focus arrives, so the
    // first announcement must already take them into account.
    setClipboardText(clipboard);
    QQuickItem* item = field(fieldName);
    QVERIFY(item);
    QVERIFY(item->setProperty("readOnly", readOnly));
    if (withSelection)
        QVERIFY(QMetaObject::invokeMethod(item, "select", Q_ARG(int, 0), Q_ARG(int, 5)));

    // Made after the set-up, so the emissions counted below are those caused by the field becoming
    // the context.
    StateSpies spies(m_Handler.get());
    item->forceActiveFocus();

    QVERIFY(m_Handler->checkContext(item));
    QCOMPARE(spies.lastStates(), states);
    // Together with the states above, none of which is "-", this means one emission per signal:
    // the full state is announced, without repeats.
    QCOMPARE(spies.total(), 4);
    QCOMPARE(m_Handler->selectedText(), withSelection ? QStringLiteral("hello") : QString());
    // Asking the handler must give the same answer as listening to it.
    const QStringList predicates{m_Handler->canCopy() ? "on" : "off", m_Handler->canCut() ? "on" : "off",
        m_Handler->canPaste() ? "on" : "off", m_Handler->canSelectAll() ? "on" : "off"};
    QCOMPARE(predicates, states);
}

void TestTextFieldActions::selectionDrivesCopyAndCut()
{
    QQuickItem* input = field(QStringLiteral("input"));
    input->forceActiveFocus();
    StateSpies spies(m_Handler.get());
    QSignalSpy textChanged(m_Handler.get(), &TextFieldActionsHandler::selectedTextChanged);

    // Characters 6 up to 11 of "hello world" are "world".
    QVERIFY(QMetaObject::invokeMethod(input, "select", Q_ARG(int, 6), Q_ARG(int, 11)));
    QCOMPARE(m_Handler->selectedText(), QStringLiteral("world"));
    QCOMPARE(textChanged.count(), 1);
    // The spies were made after the focus, so "-" shows that a selection change leaves paste and
    // select all unannounced.
    QCOMPARE(spies.lastStates(), (QStringList{"on", "on", "-", "-"}));

    QVERIFY(QMetaObject::invokeMethod(input, "deselect"));
    QCOMPARE(m_Handler->selectedText(), QString());
    QCOMPARE(textChanged.count(), 2);
    QCOMPARE(spies.lastStates(), (QStringList{"off", "off", "-", "-"}));

    // A repeated report of the same text is no change.
    spies.clear();
    // Called directly, in place of a report from the field. After the deselect the stored text is
    // empty, so the first call is the third change since the spy was made, and the second adds
    // none: 3, not 4.
    m_Handler->setSelectedText(QStringLiteral("hello"));
    m_Handler->setSelectedText(QStringLiteral("hello"));
    QCOMPARE(textChanged.count(), 3);
    QCOMPARE(spies.copy.count(), 1);
    QCOMPARE(spies.cut.count(), 1);

    // The next text has to differ from "hello", or it would count as no change and nothing would
    // be announced. With "hell", copy is on again while cut now follows the read-only flag.
    QVERIFY(input->setProperty("readOnly", true));
    m_Handler->setSelectedText(QStringLiteral("hell"));
    QCOMPARE(spies.lastStates(), (QStringList{"on", "off", "-", "-"}));
}

// Each row starts from "hello world" with "hello" selected and "clip" on the clipboard; text,
// clipboard and selection are what must be found after the command.
void TestTextFieldActions::commandsReachField_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("selection");

    for (const char* name : {"input", "edit"}) {
        const QString fieldName = QLatin1String(name);
        QTest::addRow("%s copy", name) << fieldName << "copy" << false << "hello world"
                                       << "hello"
                                       << "hello";
        QTest::addRow("%s cut", name) << fieldName << "cut" << false << " world"
                                      << "hello"
                                      << "";
        // The paste replaces the selected "hello", so "hello world" becomes "clip world" and
        // nothing is left selected.
        QTest::addRow("%s paste", name) << fieldName << "paste" << false << "clip world"
                                        << "clip"
                                        << "";
        QTest::addRow("%s select all", name) << fieldName << "selectAll" << false << "hello world"
                                             << "clip"
                                             << "hello world";
        // The command must have no effect at all: "clip" still on the clipboard shows that the
        // refused cut did not copy either.
        QTest::addRow("%s read-only cut", name) << fieldName << "cut" << true << "hello world"
                                                << "clip"
                                                << "hello";
        QTest::addRow("%s read-only copy", name) << fieldName << "copy" << true << "hello world"
                                                 << "hello"
                                                 << "hello";
    }
}

void TestTextFieldActions::commandsReachField()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, command);
    QFETCH(bool, readOnly);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    QFETCH(QString, selection);

    // This text occurs in neither expected copy, so the clipboard afterwards tells whether the
    // command wrote to it.
    setClipboardText(QStringLiteral("clip"));
    QQuickItem* item = field(fieldName);
    QVERIFY(item->setProperty("readOnly", readOnly));
    focusWithSelection(item, 0, 5);

    // Called by name, so the handler's commands must remain invokable under exactly the names in
    // the table. The temporary byte array lives until the call has returned.
    QVERIFY(QMetaObject::invokeMethod(m_Handler.get(), command.toLatin1().constData()));

    QCOMPARE(item->property("text").toString(), text);
    QCOMPARE(clipboardText(), clipboard);
    QCOMPARE(item->property("selectedText").toString(), selection);
    // The field reports its new selection back.
    QCOMPARE(m_Handler->selectedText(), selection);
}

void TestTextFieldActions::clipboardChangeUpdatesPaste()
{
    QQuickItem* input = field(QStringLiteral("input"));
    input->forceActiveFocus();
    QSignalSpy paste(m_Handler.get(), &TextFieldActionsHandler::pasteEnabled);

    setClipboardText(QStringLiteral("clip"));
    // There is no waiting: the handler must react before setClipboardText() returns. Only the last
    // value is compared, so more than one emission is accepted.
    QVERIFY(!paste.isEmpty());
    QCOMPARE(paste.last().at(0).toBool(), true);

    paste.clear();
    QGuiApplication::clipboard()->clear();
    QVERIFY(!paste.isEmpty());
    QCOMPARE(paste.last().at(0).toBool(), false);

    // Nothing to paste into: a new clipboard text changes nothing.
    field(QStringLiteral("elsewhere"))->forceActiveFocus();
    // Moving the focus away announces paste as off by itself; clearing here leaves only the
    // reaction to the clipboard.
    paste.clear();
    setClipboardText(QStringLiteral("clip"));
    QVERIFY(!paste.isEmpty());
    QCOMPARE(paste.last().at(0).toBool(), false);
}

void TestTextFieldActions::contextHandlingPaste_data()
{
    QTest::addColumn<bool>("handlingPaste");
    QTest::addColumn<bool>("canPaste");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("handled");
    QTest::addColumn<int>("pasted");

    // A context that handles paste itself has paste on even though its canPaste is false, and the
    // command goes to its own handler: handled becomes 1, pasted stays 0.
    QTest::newRow("handles paste, cannot paste") << true << false << true << 1 << 0;
    QTest::newRow("plain paste possible") << false << true << true << 0 << 1;
    // The command runs whatever the state said.
    QTest::newRow("plain paste impossible") << false << false << false << 0 << 1;
}

void TestTextFieldActions::contextHandlingPaste()
{
    QFETCH(bool, handlingPaste);
    QFETCH(bool, canPaste);
    QFETCH(bool, enabled);
    QFETCH(int, handled);
    QFETCH(int, pasted);

    QObject* context = m_View->rootObject()->findChild<QObject*>(QStringLiteral("pasteHandler"));
    QVERIFY(context);
    // Both flags are set before the object becomes the context, so the single announcement
    // expected below must already reflect them.
    QVERIFY(context->setProperty("handlingPaste", handlingPaste));
    QVERIFY(context->setProperty("canPaste", canPaste));

    QSignalSpy paste(m_Handler.get(), &TextFieldActionsHandler::pasteEnabled);
    // Makes the object the context directly, with no focus involved.
    m_Handler->setEnabled(true, context);
    QCOMPARE(paste.count(), 1);
    QCOMPARE(paste.last().at(0).toBool(), enabled);
    QCOMPARE(m_Handler->canPaste(), enabled);
    // It offers no copy, cut or select all.
    QVERIFY(!m_Handler->canCopy());
    QVERIFY(!m_Handler->canSelectAll());

    m_Handler->paste();
    // In each row just one of the two counters goes up, which shows which of the context's methods
    // was run.
    QCOMPARE(context->property("handled").toInt(), handled);
    QCOMPARE(context->property("pasted").toInt(), pasted);
}

void TestTextFieldActions::switchingContexts()
{
    QQuickItem* input = field(QStringLiteral("input"));
    QQuickItem* edit = field(QStringLiteral("edit"));
    StateSpies spies(m_Handler.get());

    focusWithSelection(input, 0, 5);
    // Drops what taking the context and selecting announced, so the total of 0 below speaks only
    // for the two calls that follow.
    spies.clear();

    // The current context again, or a drop by an item that is not the context: no effect.
    m_Handler->setEnabled(true, input);
    m_Handler->setEnabled(false, edit);
    QCOMPARE(spies.total(), 0);
    QVERIFY(m_Handler->checkContext(input));
    QVERIFY(!m_Handler->checkContext(edit));
    QVERIFY(!m_Handler->checkContext(nullptr));

    // The focus moves on: the new item is announced, the old one no longer answers.
    edit->forceActiveFocus();
    QVERIFY(m_Handler->checkContext(edit));
    QVERIFY(!m_Handler->checkContext(input));
    // Nothing is selected in the new field and init() left the clipboard empty, so only select all
    // is on.
    QCOMPARE(spies.lastStates(), (QStringList{"off", "off", "off", "on"}));
    QCOMPARE(m_Handler->selectedText(), QString());

    // A selection change of the old item does not reach the handler.
    QVERIFY(QMetaObject::invokeMethod(input, "select", Q_ARG(int, 0), Q_ARG(int, 11)));
    QCOMPARE(m_Handler->selectedText(), QString());
    // Must act on the new field alone, whose report then replaces the empty text in the handler.
    m_Handler->selectAll();
    QCOMPARE(edit->property("selectedText").toString(), QStringLiteral("hello world"));
    QCOMPARE(m_Handler->selectedText(), QStringLiteral("hello world"));
}

// Different ways for a context to go away; the checks after them are the same for all rows.
void TestTextFieldActions::leavingContextForgetsSelection_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("focus moves off the text items") << "focus";
    QTest::newRow("field hidden") << "hide";
    QTest::newRow("field destroyed") << "destroy";
    QTest::newRow("C++ context destroyed") << "destroyObject";
    QTest::newRow("null context adopted") << "null";
}

void TestTextFieldActions::leavingContextForgetsSelection()
{
    QFETCH(QString, how);

    // Makes paste possible beforehand, so its switch to off is a real change; the text also shows
    // later that failed commands did not write to the clipboard.
    setClipboardText(QStringLiteral("clip"));
    // Turns null when the "destroy" row deletes the item, which the last check relies on.
    QPointer<QQuickItem> input = field(QStringLiteral("input"));
    // Only compared, never dereferenced: it may be gone by then.
    QObject* context = nullptr;
    std::unique_ptr<TextLikeObject> object;
    if (how == QLatin1String("destroyObject")) {
        object = std::make_unique<TextLikeObject>();
        object->m_SelectedText = QStringLiteral("hello");
        object->m_CanPaste = true;
        context = object.get();
        m_Handler->setEnabled(true, context);
    } else {
        context = input.data();
        focusWithSelection(input, 0, 5);
    }
    // Both branches have to arrive here with "hello" known and paste possible, otherwise finding
    // them gone afterwards would prove nothing.
    QCOMPARE(m_Handler->selectedText(), QStringLiteral("hello"));
    QCOMPARE(m_Handler->canPaste(), true);

    StateSpies spies(m_Handler.get());
    QSignalSpy textChanged(m_Handler.get(), &TextFieldActionsHandler::selectedTextChanged);
    if (how == QLatin1String("focus"))
        field(QStringLiteral("elsewhere"))->forceActiveFocus();
    else if (how == QLatin1String("hide"))
        input->setVisible(false);
    else if (how == QLatin1String("destroy"))
        delete input.data();
    else if (how == QLatin1String("destroyObject"))
        object.reset();
    else
        m_Handler->setEnabled(true, nullptr);

    // In the "null" row the field still exists and still has its selection, yet it must no longer
    // be taken for the context.
    QVERIFY(!m_Handler->checkContext(context));
    QCOMPARE(spies.lastStates(), (QStringList{"off", "off", "off", "off"}));
    QVERIFY(!m_Handler->canCopy() && !m_Handler->canCut() && !m_Handler->canPaste() && !m_Handler->canSelectAll());
    // The selection of an item that went must not be offered for Cut or Copy.
    QCOMPARE(m_Handler->selectedText(), QString());
    QVERIFY(!textChanged.isEmpty());
    // Paste is still listed because the clipboard holds text, although canPaste() is false; Cut
    // and Copy are gone with the selection.
    QList<QAction*> actions = m_Handler->getEditActions(this, false);
    QStringList shown;
    for (QAction* action : qAsConst(actions))
        shown << describeAction(action);
    // Their owner is the test object, which lives for the whole run, so they are deleted here
    // instead of piling up row by row.
    qDeleteAll(actions);
    QCOMPARE(shown, (QStringList{"Paste", "---", "Select All"}));

    // Nothing left to run the commands: they are logged and the clipboard stays as it was.
    m_Handler->copy();
    m_Handler->cut();
    QCOMPARE(clipboardText(), QStringLiteral("clip"));
    QVERIFY(logSinceStart().contains(QLatin1String("QMetaObject::invokeMethod( m_Context, s_CopySig ) failed")));
    // Where the field still exists, the cut must not have touched its text. In the "destroy" row
    // there is nothing left to look at.
    if (input)
        QCOMPARE(input->property("text").toString(), QStringLiteral("hello world"));
}

void TestTextFieldActions::commandsWithoutTargetAreLogged_data()
{
    QTest::addColumn<QString>("command");
    // The handler's failed expression as it appears in the log, matched literally: rewording or
    // renaming it in the handler breaks these rows.
    QTest::addColumn<QString>("record");

    QTest::newRow("copy") << "copy"
                          << "QMetaObject::invokeMethod( m_Context, s_CopySig ) failed";
    QTest::newRow("cut") << "cut"
                         << "QMetaObject::invokeMethod( m_Context, s_CutSig ) failed";
    QTest::newRow("paste")
        << "paste"
        << "QMetaObject::invokeMethod( m_Context, handlePaste ? s_HandlePasteSig : s_PasteSig ) failed";
    QTest::newRow("selectAll") << "selectAll"
                               << "QMetaObject::invokeMethod( m_Context, s_SelectAllSig ) failed";
}

void TestTextFieldActions::commandsWithoutTargetAreLogged()
{
    QFETCH(QString, command);
    QFETCH(QString, record);

    // No context at all.
    QVERIFY(QMetaObject::invokeMethod(m_Handler.get(), command.toLatin1().constData()));
    QCOMPARE(logSinceStart().count(record), 1);

    // A context that offers none of the commands.
    QObject bare;
    // Even with a selected text, copy must be announced as off when the object has no such
    // command.
    bare.setProperty("selectedText", QStringLiteral("hello"));
    StateSpies spies(m_Handler.get());
    m_Handler->setEnabled(true, &bare);
    QCOMPARE(spies.lastStates(), (QStringList{"off", "off", "off", "off"}));
    QVERIFY(QMetaObject::invokeMethod(m_Handler.get(), command.toLatin1().constData()));
    // The log is read from the start of the test again, so this is the record from above plus one
    // new one. The object is destroyed at the end of this function while it is still the context,
    // the same case as the "C++ context destroyed" row.
    QCOMPARE(logSinceStart().count(record), 2);
}

// The separator and Select All are in every row. Cut and Copy appear only with a selection, Paste
// only with text on the clipboard; disabling cut and copy keeps them in the list but greyed out.
void TestTextFieldActions::editActions_data()
{
    QTest::addColumn<bool>("withSelection");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("cutCopyDisabled");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("nothing selected, empty clipboard")
        << false << QString() << false << QStringList{"---", "Select All"};
    QTest::newRow("selection") << true << QString() << false << QStringList{"Cut", "Copy", "---", "Select All"};
    QTest::newRow("selection, cut and copy disabled")
        << true << QString() << true << QStringList{"Cut (off)", "Copy (off)", "---", "Select All"};
    QTest::newRow("clipboard text") << false << "clip" << false << QStringList{"Paste", "---", "Select All"};
    QTest::newRow("selection and clipboard text")
        << true << "clip" << false << QStringList{"Cut", "Copy", "Paste", "---", "Select All"};
}

void TestTextFieldActions::editActions()
{
    QFETCH(bool, withSelection);
    QFETCH(QString, clipboard);
    QFETCH(bool, cutCopyDisabled);
    QFETCH(QStringList, shown);

    setClipboardText(clipboard);
    // From 0 to 0 selects nothing but still gives the field the focus.
    focusWithSelection(field(QStringLiteral("input")), 0, withSelection ? 5 : 0);

    // Deletes its child actions when the function ends, which is why each action's parent is
    // checked below.
    QObject owner;
    const QList<QAction*> actions = m_Handler->getEditActions(&owner, cutCopyDisabled);
    QStringList described;
    for (const QAction* action : actions) {
        described << describeAction(action);
        QCOMPARE(action->parent(), &owner);
    }
    QCOMPARE(described, shown);

    // Looked up by the displayed text, so the handler has to produce these untranslated words.
    const QHash<QString, QKeySequence::StandardKey> keys{{"Cut", QKeySequence::Cut}, {"Copy", QKeySequence::Copy},
        {"Paste", QKeySequence::Paste}, {"Select All", QKeySequence::SelectAll}};
    for (const QAction* action : actions) {
        // A separator has no text to look up and no shortcut to compare.
        if (!action->isSeparator())
            QCOMPARE(action->shortcut(), QKeySequence(keys.value(action->text())));
    }

    // Actions without an owner would leak: none are made.
    QVERIFY(m_Handler->getEditActions(nullptr, false).isEmpty());
}

void TestTextFieldActions::editActionsForwardCommands()
{
    // With an empty clipboard the list would have no Paste, and the lookup below would give a null
    // action.
    setClipboardText(QStringLiteral("clip"));
    QQuickItem* edit = field(QStringLiteral("edit"));
    focusWithSelection(edit, 6, 11);

    QObject owner;
    const QList<QAction*> actions = m_Handler->getEditActions(&owner, false);
    // The separator lands under its empty text and is never asked for.
    QHash<QString, QAction*> byText;
    for (QAction* action : actions)
        byText.insert(action->text(), action);

    // The steps build on each other. Copy puts "world" in place of "clip"; Cut leaves "hello "
    // with the cursor at its end; Paste puts "world" back there, giving "hello world" again;
    // Select All then has the whole text to report. In another order the expected texts would
    // differ.
    byText.value(QStringLiteral("Copy"))->trigger();
    QCOMPARE(clipboardText(), QStringLiteral("world"));
    byText.value(QStringLiteral("Cut"))->trigger();
    QCOMPARE(edit->property("text").toString(), QStringLiteral("hello "));
    byText.value(QStringLiteral("Paste"))->trigger();
    QCOMPARE(edit->property("text").toString(), QStringLiteral("hello world"));
    byText.value(QStringLiteral("Select All"))->trigger();
    QCOMPARE(m_Handler->selectedText(), QStringLiteral("hello world"));
}

SOFTPHONE_TEST_MAIN_GUI(TestTextFieldActions)

#include "tst_textfieldactions.moc"
