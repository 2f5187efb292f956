#pragma once

#include "prelude/prelude.h"

/// The foundation's templates. Each popup fills its parent.
namespace funfair::foundation_content {

void buildSplash(Object& root);
/// The scenery of the splash, with its own camera.
void addSplashFair(Object& root);
void buildLanguageGate(Object& root);
void buildAgeGate(Object& root);
void buildRatePopup(Object& root);
void buildUpdatePopup(Object& root);
void buildNoConnectionPopup(Object& root);
void buildNoPurchasesPopup(Object& root);

}  // namespace funfair::foundation_content
