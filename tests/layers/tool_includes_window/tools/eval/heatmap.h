// The tool's own header: a tool includes its own folder freely.
#pragma once
