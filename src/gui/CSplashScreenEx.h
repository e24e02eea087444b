#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include "platform/Types.h"

// A borderless window shaped to the non-black pixels of its picture, showing one line of text. The
// league reader shows it with the league's name while a file loads (see ShowLeagueSplash).
class CSplashScreenEx : public QWidget {
public:
    enum SplashStyle {
        Shadow = 4,
        CentreOnScreen = 8,
        CentreOnParent = 16,  // used only when CentreOnScreen is clear
        HideOnClick = 32,     // any mouse button or key press hides the window
    };

    CSplashScreenEx();
    ~CSplashScreenEx() override;

    // Prepares the window over `parent`: no display time, shadow and centred on the screen.
    BOOL Create(QWidget* parent);
    // Takes the splash picture (or the one given), sizes the text rectangle to it, places the window
    // by its style and shapes it to the picture. FALSE when the picture is empty.
    BOOL SetBitmap();
    BOOL SetBitmap(const QImage& bitmap);

    void SetTextFont(int pointSizeTenths, const QString& face, BOOL bold, BOOL italic, BOOL underline);
    void SetTextRect(const QRect& rect);
    void SetTextColour(const QColor& colour);
    void SetTextFormat(int alignmentFlags);
    void SetText(const QString& text);
    void SetStyle(int style) { m_Style = style; }
    void SetDisplayTime(int milliseconds) { m_DisplayTime = milliseconds; }

    // Shows the window at its place without activating it; starts the display timer when set.
    void Show();
    // Hides the window; the object deletes itself once control is back in the event loop.
    void Hide();

    // One rectangle per maximal run of non-black pixels of each row, united.
    static QRegion CreateRegionFromBitmap(const QImage& bitmap);

    int GetStyle() const { return m_Style; }
    QPoint GetPosition() const { return {m_X, m_Y}; }
    const QString& GetText() const { return m_Text; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RepaintNow();

    QWidget* m_pParent = nullptr;
    QImage m_Bitmap;
    QFont m_Font;
    int m_Style = 0;
    int m_DisplayTime = 0;
    QString m_Text;
    QRect m_TextRect;
    int m_TextFormat;
    QColor m_TextColour = Qt::black;
    int m_BitmapWidth = 0;
    int m_BitmapHeight = 0;
    int m_X = 0;
    int m_Y = 0;
    QRegion m_Region;
    int m_TimerId = 0;
};

// Shows the splash over `parent` as the league reader wants it: a blank line, then the league's
// name, `pauseMs` each, then hides it. The pauses hold the user-interface thread, as the read does.
void ShowLeagueSplash(QWidget* parent, const QString& leagueName, int pauseMs);
// Installs ShowLeagueSplash as the reader's splash hook for the run of the program.
void InstallLeagueSplash(QWidget* parent, int pauseMs);
