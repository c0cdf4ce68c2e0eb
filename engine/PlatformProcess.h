#pragma once

class QProcess;

// What a child process needs on this platform before it starts: how its window is shown
// (window style 0..6) and which permissions the files it creates get.
void ApplyPlatformProcessSettings(QProcess& process, int windowStyle);
