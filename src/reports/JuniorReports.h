#pragma once

class CQuorvelDoc;
class ReportDc;

// The lay-out of the junior display (mode 16), drawn by CQuorvelDoc::DrawCaptainsPage: rebuilds the
// items of m_DisplayListI from the junior report settings while their rebuild flag is set, then
// paginates them unzoomed. Returns the number of pages (1 for an empty list).
int LayoutJuniors(CQuorvelDoc& doc, ReportDc& dc);
