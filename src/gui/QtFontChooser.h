#pragma once

#include <QDialog>

#include "platform/UiHost.h"

class QComboBox;
class QFontDialog;

// The report font chooser: face, size, style, underline and strike-out from Qt's font dialog, and the
// colour from the sixteen standard colours.
class QtFontChooser : public QDialog {
public:
    QtFontChooser(const FontChoice& preset, QWidget* parent);

    // The choice as the dialog now shows it.
    FontChoice Choice() const;

    QFontDialog* FontDialog() const { return m_Fonts; }
    QComboBox* ColourList() const { return m_Colours; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A face picked keeps the style last chosen, or the face's nearest; else Qt's dialog takes the face's
    // first style wherever its names differ ("Condensed Bold Oblique" for "Bold Oblique").
    void OnFontChanged(const QFont& font);

    QFontDialog* m_Fonts;
    QComboBox* m_Colours;
    FontChoice m_Preset;
    // The family the dialog shows for the preset's face, which may be stored under another name.
    QString m_ShownFace;
    // The font the dialog opened on, to tell what the user changed.
    QFont m_Opened;
    // The family shown and the style the user last chose (weight and slant).
    QString m_Family;
    int m_Weight = 0;
    bool m_Italic = false;
    bool m_Restyling = false;
};

// The colour names the chooser lists, in the order of kStandardColours.
QString StandardColourName(int index);
