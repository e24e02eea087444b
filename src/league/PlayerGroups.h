#pragma once

class League;

// Players who are neither robots nor resigned, by group and average category (m_CategoryCounts).
void CountPlayersByCategory(League& league);
