#pragma once

namespace funfair::crowd_runner {

/// A fighter's numbers: `attackSpeed` is the seconds between two blows, `attackRange` its reach in world units.
struct CharacterStats {
    float health = 100;
    float currentHealth = 100;
    float damage = 10;
    float attackSpeed = 1;
    float attackRange = 2;

    void resetStats() { currentHealth = health; }
    void modifyHealth(float amount) { currentHealth -= amount; }
    float getNormalisedHealth() const { return currentHealth / health; }
};

}  // namespace funfair::crowd_runner
