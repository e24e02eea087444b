#pragma once

class Archive;
class CFontData;

// Reads or writes a report font in its nine-field stored form, the same in every file version. Every
// report item stores its fonts through here.
void SerializeFont(Archive& ar, CFontData& font);
