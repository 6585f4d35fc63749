// End to end, in every language at the first start's size: the login window shows every text whole,
// none drawn smaller than the theme's smallest size and none over another; a call's buttons show no
// menu's mnemonic and keep their labels readable.
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "application.h"
#include "i18n.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/CommunicationSession.h>

#include <QFontInfo>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;

namespace {

const QString KTranslations = QStringLiteral(":/translations");

bool shownOnScreen(QQuickItem* item)
{
    for (QQuickItem* at = item; at; at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() <= 0.01)
            return false;
    }
    return true;
}

bool isButton(QQuickItem* item)
{
    for (QQuickItem* at = item; at; at = at->parentItem()) {
        if (QString::fromLatin1(at->metaObject()->className()).contains(QLatin1String("Button")))
            return true;
    }
    return false;
}

// Where the text's letters are drawn, in the scene; empty where a clipping item hides them.
QRectF drawnRect(QQuickItem* text)
{
    const qreal width = text->property("paintedWidth").toReal();
    const qreal height = text->property("paintedHeight").toReal();
    qreal x = 0;
    qreal y = 0;
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    if (horizontal & Qt::AlignHCenter)
        x = (text->width() - width) / 2;
    else if (horizontal & Qt::AlignRight)
        x = text->width() - width;
    const int vertical = text->property("verticalAlignment").toInt();
    if (vertical & Qt::AlignVCenter)
        y = (text->height() - height) / 2;
    else if (vertical & Qt::AlignBottom)
        y = text->height() - height;
    QRectF rect = text->mapRectToScene(QRectF(x, y, width, height));
    for (QQuickItem* at = text->parentItem(); at; at = at->parentItem()) {
        if (at->clip())
            rect &= at->mapRectToScene(at->boundingRect());
    }
    return rect;
}

// What a look at a window checks, or-ed together.
enum Check { Cut = 1, TooSmall = 2, Overlap = 4, Mnemonic = 8, Everything = 15 };

// The faults of the texts shown in the window's scene.
QStringList faultsOf(QQuickWindow* window, int smallest, int checks)
{
    QList<QQuickItem*> texts;
    QList<QQuickItem*> pending{window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (!item->isVisible() || item->opacity() <= 0.01)
            continue;
        pending << item->childItems();
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty() && shownOnScreen(item))
            texts << item;
    }
    const QRectF scene(QPointF(0, 0), window->size());
    static const QRegularExpression mnemonic(QStringLiteral("&|\\(\\w\\)"));
    QStringList faults;
    QList<QPair<QQuickItem*, QRectF>> drawn;
    for (QQuickItem* text : qAsConst(texts)) {
        const QString content = text->property("text").toString();
        const QRectF rect = drawnRect(text) & scene;
        if (rect.width() < 1 || rect.height() < 1)
            continue;
        if ((checks & Cut) && text->property("truncated").toBool())
            faults << QStringLiteral("cut: \"%1\"").arg(content);
        const int size = QFontInfo(text->property("font").value<QFont>()).pixelSize();
        if ((checks & TooSmall) && size < smallest)
            faults << QStringLiteral("too small (%1 pixels): \"%2\"").arg(size).arg(content);
        if ((checks & Mnemonic) && isButton(text) && content.contains(mnemonic))
            faults << QStringLiteral("mnemonic on a button: \"%1\"").arg(content);
        for (const auto& other : qAsConst(drawn)) {
            const QRectF both = rect & other.second;
            if ((checks & Overlap) && both.width() > 1 && both.height() > 1 && !other.first->isAncestorOf(text))
                faults << QStringLiteral("\"%1\" over \"%2\"").arg(content, other.first->property("text").toString());
        }
        drawn << qMakePair(text, rect);
    }
    return faults;
}

QStringList languageCodes()
{
    return I18N::availableLanguages().keys();
}

} // namespace

class TestTextFitRoad : public QObject
{
    Q_OBJECT

    QPointer<Orq::Controllers::CommunicationSession> m_Call;
    Utils::CommunicationSessionUiData* m_CallUi = nullptr;
    int m_Smallest = 0;

    // The faults of the window once its texts have settled in the language.
    QStringList settledFaults(QQuickWindow* window, int checks)
    {
        QStringList faults;
        // Texts follow the language and lay out over a few frames; what stays is a fault.
        if (QTest::qWaitFor([&] { return (faults = faultsOf(window, m_Smallest, checks)).isEmpty(); }))
            return {};
        return faults;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(app()->initialize());
        app()->showLoginWindow(false);
        QVERIFY(app()->loginWindow());
        QVERIFY(QTest::qWaitForWindowExposed(app()->loginWindow()));
        QML::Style style;
        QObject* sizes = style.fontSizes();
        QVERIFY(sizes);
        m_Smallest = sizes->property("caption").toInt();
        QVERIFY(m_Smallest > 0);
    }

    void loginWindow_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : languageCodes())
            QTest::newRow(qPrintable(code)) << code;
    }

    void loginWindow()
    {
        QFETCH(QString, code);
        app()->setTranslator(0, QStringLiteral("ui_") + code, KTranslations);
        const QStringList faults = settledFaults(app()->loginWindow(), Everything);
        TestSupport::saveShot(app()->loginWindow(), code + QStringLiteral("-login"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void callButtons_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : languageCodes())
            QTest::newRow(qPrintable(code)) << code;
    }

    void callButtons()
    {
        QFETCH(QString, code);
        if (!mainWindow()) {
            QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown));
            m_CallUi = TestSupport::Road::shownCall(QStringLiteral("hannah.lindqvist"), m_Call);
            QVERIFY(m_CallUi);
        }
        app()->setTranslator(0, QStringLiteral("ui_") + code, KTranslations);
        TestSupport::Demo::commsManager()->showCommsUi(m_CallUi->getSession(), true);
        QTRY_VERIFY(TestSupport::Road::shownScene(mainWindow(), m_CallUi));
        TestSupport::saveShot(mainWindow(), code + QStringLiteral("-call"));
        const QStringList faults = settledFaults(mainWindow(), TooSmall | Mnemonic);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestTextFitRoad)
#include "tst_textfitroad.moc"
