<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Application</name>
    <message>
        <source>Initialization Error</source>
        <comment>ERROR TITLE for Initialization of the application failed!</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization of the application failed!</source>
        <comment>ERROR DESCRIPTION Initialization of the application failed!</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Mandatory Version Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New mandatory version available. You have to update in order to continue using the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New version available, would you like to upgrade now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version is available and must be installed to proceed. Select OK to shut down %1 and download the new version. After the download is complete, please install the new version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Downloading New Version</source>
        <comment>ERROR TITLE for Failed to launch default web browser with the following address: %1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E911 Disclosure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: Do not use your soft phone to dial 911 except from your registered physical location. Use at a location other than the registered physical location may route 911 calls to an incorrect 911 dispatch center, potentially delaying or preventing emergency services. It is recommended that you maintain alternative access to 911 services.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension configuration data lost, please go to Options to re-configure.</source>
        <comment>ERROR DESCRIPTION Extension configuration data lost, please go to Options to re-configure.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat history lost, due to &quot;key storage&quot; corruption.</source>
        <comment>ERROR DESCRIPTION Chat history lost, due to &quot;key storage&quot; corruption.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved options lost, please re-configure.</source>
        <comment>ERROR DESCRIPTION Saved options lost, please re-configure.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client was unable to display any content. The client will logout. Please sign in again and if the problem persists contact your system administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client was unable to display any content. The client will exit. Restart the client and if the problem persists contact your system administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Show Content</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
