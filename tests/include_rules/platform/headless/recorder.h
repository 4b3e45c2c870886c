// A backend's header, which game code must not reach (never compiled).
#pragma once
