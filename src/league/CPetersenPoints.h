#pragma once

// The Petersen points settings of both competitions, embedded in the league document.
class CPetersenPoints {
public:
};
