#pragma once
// Makes the form-opening routine hand every form it shows to the tab strip
// that the general component holds (called once at start-up).
void RegisterTabMenu();
