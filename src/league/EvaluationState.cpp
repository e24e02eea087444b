/*
 * Clears the work values that own teams and award results, and supplies the complete types their
 * destruction needs.
 */
#include "league/EvaluationState.h"

#include "league/CAwardData.h"
#include "league/CTeam.h"

EvaluationState::EvaluationState() = default;
EvaluationState::~EvaluationState() = default;

void EvaluationState::ForgetLeague() {
    m_pFloatingSubsTeam.reset();
    for (auto& team : m_pFloatingTeams) team.reset();
    m_AwardResultsWork.RemoveAll();
}
