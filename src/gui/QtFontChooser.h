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

private:
    QFontDialog* m_Fonts;
    QComboBox* m_Colours;
    FontChoice m_Preset;
};

// The colour names the chooser lists, in the order of kStandardColours.
QString StandardColourName(int index);
