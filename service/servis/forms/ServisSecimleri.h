#pragma once
// What the service searches hand back to the form that opened them.

// Key of the labour chosen in the labour search; -1 when none.
extern double SerIsAraSonuc;
// Key of the fault chosen in the fault search; 0 when none.
extern double SerArAraSonuc;
