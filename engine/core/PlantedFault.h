#pragma once
// Durability faults planted on purpose, so that the reliability tests can show they catch them.
// Only a build configured with -DHC_FAULTS=ON has them, each switched on by naming it in the
// environment's HC_PLANTED_FAULT; in every other build this is always false.
//   no-background-save  going to the background does not save
//   split-backup        the record and its backup are written in two transactions
//   load-backup         start-up plays the backup instead of the record
//   sync-off            the store runs with synchronous=OFF
//   journal-off         the store runs with journal_mode=OFF
namespace engine {

bool PlantedFault(const char* name);

}  // namespace engine
