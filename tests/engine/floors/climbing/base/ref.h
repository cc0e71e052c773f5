// A fixture for the floor check: the lowest floor, including nothing.
#pragma once
