/*
 * Shows a picture as a shaped, frameless window with text painted over it, and uses that window to
 * announce a league's name. Calls build on each other: Create resets style and display time,
 * SetBitmap reads the style to work out position, mask and text rectangle, and Show applies the
 * stored geometry. The text setters store a value and repaint at once if the window is visible.
 * The window ends through Hide, whether the caller, the timer or a click asks for it, and Hide
 * also schedules the object's deletion, so it must live on the heap.
 */
#include "gui/CSplashScreenEx.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimerEvent>

#include "gui/Artwork.h"
#include "platform/SplashHook.h"

namespace {

constexpr int kLeagueFontTenths = 100;
// Both corners are inclusive, so the area is 236 pixels wide (15 to 250) and 21 high (145 to 165),
// measured from the picture's top left.
const QRect kLeagueTextRect(QPoint(15, 145), QPoint(250, 165));

bool IsBlack(QRgb pixel) {
    // The mask drops the alpha byte, which is 0xFF in an RGB32 image and would otherwise keep
    // black from comparing equal to 0.
    return (pixel & 0xFFFFFF) == 0;
}

}  // namespace

CSplashScreenEx::CSplashScreenEx()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_Font(QApplication::font()),
      m_TextFormat(Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    // paintEvent covers the whole window with the picture, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CSplashScreenEx::~CSplashScreenEx() = default;

BOOL CSplashScreenEx::Create(QWidget* parent) {
    m_pParent = parent;
    m_DisplayTime = 0;
    // A different style has to be set after this call and before SetBitmap, which reads it to
    // place the window.
    m_Style = Shadow | CentreOnScreen;
    // Owned by the parent's window, so it stays above it, yet a window of its own.
    if (parent) setParent(parent->window(), windowFlags());
    setGeometry(0, 0, 0, 0);
    return TRUE;
}

BOOL CSplashScreenEx::SetBitmap() {
    return SetBitmap(SplashBitmap());
}

BOOL CSplashScreenEx::SetBitmap(const QImage& bitmap) {
    if (bitmap.isNull()) return FALSE;
    m_Bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
    m_BitmapWidth = m_Bitmap.width();
    m_BitmapHeight = m_Bitmap.height();
    // Resets the text area to the whole picture, so a narrower SetTextRect must come after
    // SetBitmap.
    m_TextRect = QRect(0, 0, m_BitmapWidth, m_BitmapHeight);

    if (m_Style & CentreOnScreen) {
        const QScreen* screen = m_pParent ? m_pParent->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            // On a 1920-pixel-wide area starting at 0, a 400-pixel picture lands at x = 760.
            // Without a screen the earlier position stays.
            m_X = area.left() + (area.width() - m_BitmapWidth) / 2;
            m_Y = area.top() + (area.height() - m_BitmapHeight) / 2;
        }
    } else if ((m_Style & CentreOnParent) && m_pParent) {
        const QRect owner = m_pParent->window()->frameGeometry();
        m_X = owner.left() + (owner.width() - m_BitmapWidth) / 2;
        m_Y = owner.top() + (owner.height() - m_BitmapHeight) / 2;
    }

    m_Region = CreateRegionFromBitmap(m_Bitmap);
    setMask(m_Region);
    return TRUE;
}

QRegion CSplashScreenEx::CreateRegionFromBitmap(const QImage& bitmap) {
    const QImage image = bitmap.convertToFormat(QImage::Format_RGB32);
    QRegion region;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            while (x < image.width() && IsBlack(row[x])) ++x;
            const int start = x;
            while (x < image.width() && !IsBlack(row[x])) ++x;
            // A six-pixel row with pixels 1, 2 and 4 lit adds runs at x = 1 (width 2) and x = 4
            // (width 1); the black tail then leaves start equal to x, and no empty run is added.
            if (x > start) region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}

void CSplashScreenEx::SetTextFont(int pointSizeTenths, const QString& face, BOOL bold, BOOL italic, BOOL underline) {
    m_Font = QFont(face);
    m_Font.setPointSizeF(pointSizeTenths / 10.0);
    m_Font.setBold(bold != FALSE);
    m_Font.setItalic(italic != FALSE);
    m_Font.setUnderline(underline != FALSE);
    RepaintNow();
}

void CSplashScreenEx::SetTextRect(const QRect& rect) {
    m_TextRect = rect;
    RepaintNow();
}

void CSplashScreenEx::SetTextColour(const QColor& colour) {
    m_TextColour = colour;
    RepaintNow();
}

void CSplashScreenEx::SetTextFormat(int alignmentFlags) {
    m_TextFormat = alignmentFlags;
    RepaintNow();
}

void CSplashScreenEx::SetText(const QString& text) {
    m_Text = text;
    RepaintNow();
}

void CSplashScreenEx::Show() {
    setGeometry(m_X, m_Y, m_BitmapWidth, m_BitmapHeight);
    show();
    if (m_DisplayTime != 0) m_TimerId = startTimer(m_DisplayTime);
}

void CSplashScreenEx::Hide() {
    // A zero id means no timer is running; clearing it afterwards lets Hide be called again
    // without killing the timer twice.
    if (m_TimerId != 0) killTimer(m_TimerId);
    m_TimerId = 0;
    hide();
    deleteLater();
}

void CSplashScreenEx::RepaintNow() {
    // repaint draws synchronously, so new text appears without waiting for the event loop.
    if (isVisible()) repaint();
}

void CSplashScreenEx::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_Bitmap);
    p.setFont(m_Font);
    p.setPen(m_TextColour);
    p.drawText(m_TextRect, m_TextFormat, m_Text);
}

void CSplashScreenEx::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_TimerId) Hide();
}

void CSplashScreenEx::mousePressEvent(QMouseEvent* event) {
    if (m_Style & HideOnClick)
        Hide();
    else
        QWidget::mousePressEvent(event);
}

void CSplashScreenEx::keyPressEvent(QKeyEvent* event) {
    if (m_Style & HideOnClick)
        Hide();
    else
        QWidget::keyPressEvent(event);
}

void ShowLeagueSplash(QWidget* parent, const QString& leagueName, int pauseMs) {
    auto* splash = new CSplashScreenEx;
    splash->Create(parent);
    if (!splash->SetBitmap()) {
        // Never shown, but Hide is still what disposes of the object.
        splash->Hide();
        return;
    }
    splash->SetTextFont(kLeagueFontTenths, QStringLiteral("Impact"), FALSE, FALSE, FALSE);
    splash->SetTextRect(kLeagueTextRect);
    splash->SetTextColour(Qt::white);
    splash->SetTextFormat(Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine);
    splash->Show();
    // The splash stays up for about twice pauseMs: 500 gives one second.
    for (const QString& text : {QStringLiteral(" "), leagueName}) {
        splash->SetText(text);
        // Let the window system map and draw the window; no input reaches the program meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(static_cast<unsigned long>(pauseMs));
    }
    splash->Hide();
}

void InstallLeagueSplash(QWidget* parent, int pauseMs) {
    QPointer<QWidget> owner(parent);
    // If the parent is destroyed before a league loads, the QPointer yields null and the splash
    // centres on the primary screen, unowned.
    SetSplashHook([owner, pauseMs](const QString& leagueName) { ShowLeagueSplash(owner, leagueName, pauseMs); });
}
