#include "league/EvaluationState.h"

#include "league/CAwardData.h"
#include "league/CBest.h"
#include "league/CTeam.h"

EvaluationState::EvaluationState() = default;
EvaluationState::~EvaluationState() = default;

void EvaluationState::ForgetLeague() {
    m_pFloatingSubsTeam.reset();
    for (auto& team : m_pFloatingTeams) team.reset();
    m_AwardResultsWork.RemoveAll();
    m_WorkArray1.RemoveAll();
    m_WorkArray2.RemoveAll();
}
