#pragma once

#include <QString>
#include <array>

#include "platform/Dialog.h"
#include "platform/Types.h"

// "Venue Details" (template 244): one venue's name, address, telephone, directions and its own lane
// numbering, on working members that the caller copies back after OK.
class CDlg_Venue_Details : public Dialog {
public:
    static constexpr int kTemplateId = 244;
    static constexpr int kIdName = 1228;
    static constexpr int kIdNameLabel = 1324;
    static constexpr int kIdAddress1 = 1779;  // to 1782
    static constexpr int kIdAddressLabel = 1783;
    static constexpr int kIdPostcode = 1404;
    static constexpr int kIdPostcodeLabel = 1784;
    static constexpr int kIdTelephone = 1229;
    static constexpr int kIdTelephoneLabel = 1785;
    static constexpr int kIdStartLane = 1786;
    static constexpr int kIdLastLane = 1787;
    static constexpr int kIdSplitStart = 1788;
    static constexpr int kIdLanesBeforeSplit = 1789;
    static constexpr int kIdStartLaneLabel = 1790;
    static constexpr int kIdLastLaneLabel = 1791;
    static constexpr int kIdSplitStartLabel = 1792;
    static constexpr int kIdLanesBeforeSplitLabel = 1793;
    static constexpr int kIdDirectionsLabel = 1794;
    static constexpr int kIdSplitGroup = 1775;
    static constexpr int kIdSplitLanes = 1021;
    static constexpr int kIdDirections = 1017;

    CDlg_Venue_Details();

    QString m_Name;
    std::array<QString, 4> m_Address;
    QString m_Postcode;
    QString m_Telephone;
    // The venue keeps each lane value in one byte: 0 to 255.
    int m_StartLane = 1;
    int m_LastLane = 0;
    BOOL m_SplitLanes = FALSE;
    int m_SplitStart = 0;
    int m_LanesBeforeSplit = 0;
    QString m_Directions;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
};
