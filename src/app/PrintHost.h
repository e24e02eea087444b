#pragma once

// The printer side of the view's print commands. Choosing a printer, the preview window and the page
// set-up are the GUI's; it installs a host, and the view's print job steps do the rest. Without a
// host the print commands are disabled.
class PrintHost {
public:
    virtual ~PrintHost() = default;
    // Print (with the print dialog) or print directly to the current printer.
    virtual void Print(bool showDialog) = 0;
    virtual void PrintPreview() = 0;
    virtual void PrintSetup() = 0;
};
