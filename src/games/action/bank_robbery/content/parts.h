#pragma once

#include "games/action/bank_robbery/bank_robbery.h"

namespace funfair::bank_robbery {

inline constexpr const char* kGroundLayer = "Ground";
/// The layer of the cars, which the rivals' sensors look along.
inline constexpr const char* kCarLayer = "Car";

/// Where things stand: the trucks at the bottom, the road across the middle, the bank at the top.
inline constexpr float kTruckZ = -16.5f;
inline constexpr float kStartZ = -13.5f;
inline constexpr float kLane1Z = -6, kLane2Z = -2;
inline constexpr float kLaneEndX = 14;
inline constexpr float kBankFrontZ = 5;
inline constexpr float kEntranceZ = 5.5f;
inline constexpr float kTruckX[] = {-6, 0, 6};

// street.cpp
/// The street, the road with its lanes and cars, the trucks with their markers and start points, the bank with its
/// tables.
void addStreet(BankRobbery& game, Object& root);
/// The street alone, for the menu card.
void buildStreetBackdrop(Object& parent);

// robbers.cpp
PlayerRobber& addPlayer(Object& parent, int id);
RivalRobber& addRival(Object& parent, int id, int look, Object& bank);
void addPoser(Object& parent, int look, const Pose& pose);

// screens.cpp
void addScreens(BankRobbery& game, PlayerRobber& player);

}  // namespace funfair::bank_robbery
