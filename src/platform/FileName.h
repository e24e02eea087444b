#pragma once

#include <QByteArray>
#include <QString>

// A file's name is what the system holds: on Unix any bytes but '/' and the null byte, in no promised
// encoding. The program carries names as QString, so each name crosses between the two here, and only
// here, both ways without loss: the bytes of valid UTF-8 as the characters they encode, and each byte
// that is no part of valid UTF-8 as a lone surrogate of its own (U+DC80 to U+DCFF), which no UTF-8
// text yields. Qt's own conversion (QFile::decodeName) takes every name as UTF-8 and puts U+FFFD for
// a byte it cannot read, so "caf\xE9.tpb" would come back as another file's name.
//
// Everything that names a file to the system (open, stat, rename) takes FileNameBytes of the path; every
// name that comes from the system or the user's command line is read with FileNameFromBytes.
QString FileNameFromBytes(const QByteArray& bytes);
QByteArray FileNameBytes(const QString& name);

// Text for a terminal or a log: the program's words as UTF-8, and a name in them as its own bytes, so
// that the path said is the path the user gave.
QByteArray TextBytes(const QString& text);

// A name as a person reads it, the way Qt's file chooser lists it: a byte no UTF-8 holds shows as U+FFFD,
// never as the lone surrogate that carries it (which a window title or a menu draws as "?").
QString ShownFileName(const QString& name);

// Whether the path names anything (a link to nothing counts as nothing); whether it may be written to.
// Asked of the system with the name's own bytes.
bool FileExists(const QString& path);
bool FileIsWritable(const QString& path);
// Whether the path itself is a symbolic link, whether or not it leads anywhere.
bool IsLink(const QString& path);
bool IsFolder(const QString& path);
// Whether the path names a regular file, after its links.
bool IsRegularFile(const QString& path);

// Makes the folder and every folder above it that is missing, each under its own bytes; true when the
// folder is there at the end. On failure errno says why.
bool MakeFolder(const QString& path);

// The working folder, and a path with its links and dots resolved (empty when it names nothing), both
// read with the names' own bytes.
QString CurrentFolder();
QString CanonicalPath(const QString& path);

// A path a Qt file chooser gave back. The chooser lists names the way Qt reads them, a byte it cannot read
// shown as U+FFFD; the name chosen is matched here, part by part, against the folder's own names, so that
// what is opened or written is the file the user pointed at. A part that names nothing as it is typed is
// also matched to a name no UTF-8 holds by that name's Latin-1 reading ("café.tpb" for "caf\xE9.tpb"). A
// path that matches nothing, or more than one file, comes back as it was given.
QString ChosenFilePath(const QString& path);
