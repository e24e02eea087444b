#pragma once

#include <array>

#include "platform/Dialog.h"

struct LeagueSettings;

// "Custom Lanes" (template 255): the first lane of each match number; the second lane is always the
// next one. Edits of match numbers the league does not reach are disabled.
class CDlg_Custom_Lanes : public Dialog {
public:
    static constexpr int kTemplateId = 255;
    static constexpr int kMatches = 26;
    // The lane pair is stored in bytes: the second lane, first + 1, must fit.
    static constexpr int kLowestLane = 1;
    static constexpr int kHighestLane = 254;
    // Label and edit of each match number, from match 1.
    static constexpr std::array<int, kMatches> kLabelIds{1832, 1834, 1836, 1838, 1835, 1840, 1841, 1843, 1844,
                                                         1846, 1847, 1849, 1850, 1852, 1853, 1855, 1856, 1858,
                                                         1859, 1861, 1862, 1864, 1865, 1867, 1868, 1870};
    static constexpr std::array<int, kMatches> kEditIds{1833, 1787, 1788, 1789, 1837, 1839, 1842, 1790, 1845,
                                                        1791, 1848, 1792, 1851, 1793, 1854, 1794, 1857, 1795,
                                                        1860, 1796, 1863, 1797, 1866, 1798, 1869, 1799};

    CDlg_Custom_Lanes();

    LeagueSettings* m_League = nullptr;
    std::array<int, kMatches> m_FirstLanes{};

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    static const DialogTemplate& LanesTemplate();
    // Match numbers the league plays: half its playing teams.
    int UsedMatches() const;
};
