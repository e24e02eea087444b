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
    QFontDialog* m_Fonts;
    QComboBox* m_Colours;
    FontChoice m_Preset;
    // The family the dialog shows for the preset's face, which may be stored under another name.
    QString m_ShownFace;
};

// The colour names the chooser lists, in the order of kStandardColours.
QString StandardColourName(int index);
