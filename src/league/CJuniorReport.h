#pragma once

// The settings of the two junior reports, embedded in the league document.
class CJuniorReport {
public:
};
