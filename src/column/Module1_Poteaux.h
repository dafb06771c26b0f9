#pragma once
// The two helpers of Module1 that write the main window, so they live in the
// column's library: only the column and the shell may call them.

namespace Module1 {

// Writes the buckling coefficient of the kind of column and the two end
// conditions into the main window; false (after error 1) for a column free at
// the top and pinned at the bottom, which has none.
bool Flamb();

// Sets the load-unit captions of the main window to the unit checked.
void Change_Unite();

} // namespace Module1
