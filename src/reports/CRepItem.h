#pragma once

#include <QString>
#include <cstdint>

#include "platform/Archive.h"
#include "platform/Types.h"
#include "reports/RepItemKind.h"

class CFontData;
class CQuorvelDoc;
class HtmlWriter;
class ReportDc;
struct PrintInfo;

// The base of every report item: what kind it is, where it stands on which page, and the operations
// every item answers. An item lives in one list (a layout or a display list), which owns it.
//
// The virtual operations keep the order the items have always had: class name, destructor, Serialize,
// CopyBase, GetName, GetHeight, WriteHTML, Draw, Edit, ApplyDefaultFonts.
class CRepItem : public Serializable {
public:
    static constexpr const char* kClassName = "CRepItem";

    // An item of kind 0 on page 1; the archive makes plain items this way.
    CRepItem() = default;
    explicit CRepItem(RepItemKind kind) : m_Kind(static_cast<BYTE>(kind)) {}
    ~CRepItem() override = default;
    // Items are copied through CopyBase and their classes' CopyFrom, never sliced by assignment.
    CRepItem(const CRepItem&) = delete;
    CRepItem& operator=(const CRepItem&) = delete;

    // Item classes without a stored record of their own answer with this name.
    const char* GetClassName() const override { return kClassName; }
    // The kind byte alone.
    void Serialize(Archive& ar) override;
    // Kind, page, spare byte, document, position and the generated flag.
    virtual void CopyBase(const CRepItem& other);
    // The name the layout editor lists the item by.
    virtual QString GetName() const;
    // The item's vertical extent in twips, negative (downwards). May measure fonts on the context, so it
    // is called with the context that will be drawn on.
    virtual int GetHeight(ReportDc& dc);
    virtual void WriteHTML(HtmlWriter& html);
    virtual void Draw(ReportDc& dc, const PrintInfo& info);
    // Lets the user change the item's settings.
    virtual void Edit();
    // Takes the document's default report fonts for the item's kind.
    virtual void ApplyDefaultFonts();

    // The name of a kind as the kind table gives it: "Standings" to "Average Busters" for kinds 2 to 22,
    // "Unknown" for every other kind.
    static QString KindName(BYTE kind);
    // Whether an item of this kind may stand in a report layout (kinds 2 to 22).
    static bool IsLayoutKind(BYTE kind);

    CQuorvelDoc* m_Doc = nullptr;  // not owned; set again by every layout pass, null after reading
    std::int32_t m_X = 0;          // twips
    std::int32_t m_Y = 0;          // twips, negative downwards
    BYTE m_Kind = 0;               // RepItemKind
    BYTE m_Page = 1;
    BYTE m_Spare = 0;
    BOOL m_Generated = FALSE;  // made by a layout pass, deleted before the next one and never stored

protected:
    // The part of the base that a layout copy takes: kind, page and spare byte.
    void CopyKindAndPage(const CRepItem& other);
    // Writes the kind byte, or reads it and refuses a kind other than the one the class was built with:
    // the layouts treat an item by its kind, so a record of one class carrying another's kind is damage.
    void SerializeKind(Archive& ar);
    // font := the document's default font of the slot, when the item has a document that has the slot.
    // Returns whether it copied.
    bool CopyDefaultFont(CFontData& font, int slot) const;
};
