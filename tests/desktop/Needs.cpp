// What only the live session tells of a scenario's needs: the NEEDS line at the top of its body.
#include "Scenario.h"
#include "XSession.h"

namespace e2e {

std::optional<std::string> Unmet(Need need, const XSession& session) {
  const std::string desktop = XSession::DesktopOfThisRun();
  if (auto unmet = UnmetUnder(need, desktop)) return unmet;
  if (need != Need::Compositor || session.Composited()) return std::nullopt;
  return "needs a compositor: none runs under " + desktop + " (_NET_WM_CM_S0 has no owner)";
}

}  // namespace e2e
