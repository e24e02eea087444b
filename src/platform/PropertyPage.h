#pragma once

#include "platform/Dialog.h"

class PropertySheet;

// One tab of a property sheet: a dialog without a frame of its own. Its controls come to life the
// first time its tab is shown (OnInitDialog runs then); afterwards OnSetActive runs on every showing
// and OnKillActive on every leaving.
class PropertyPage : public Dialog {
public:
    explicit PropertyPage(DialogTemplate dialogTemplate);

    bool IsCreated() const { return m_Created; }
    PropertySheet* Sheet() const { return m_OwnerSheet; }

protected:
    // The page is being shown; after its first showing the base shows the members again.
    virtual void OnSetActive();
    // The page is being left; the base takes the controls into the members. Returning false keeps
    // the page shown.
    virtual bool OnKillActive();

private:
    friend class PropertySheet;

    void Attach(PropertySheet& sheet, Dialog& parent);
    void Create();

    PropertySheet* m_OwnerSheet = nullptr;
    bool m_Created = false;
    bool m_ShownBefore = false;
};
