#pragma once
// The star total: every level's best rating plus the bonus stars. "Star" caches
// it for the screens that read it; this works it out again and stores it.
int storeStarTotal();
