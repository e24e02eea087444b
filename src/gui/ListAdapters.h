#pragma once

#include "gui/ControlAdapter.h"

// The adapters of the two kinds that show their rows in a list of their own: the list box, its rows
// tabbed to stops and perhaps flowing into columns, and the list view, its rows in columns with
// headings. (A combo box drops its rows down and is an adapter of the plain kinds.)
const ControlAdapter& TheListBoxAdapter();
const ControlAdapter& TheListViewAdapter();
