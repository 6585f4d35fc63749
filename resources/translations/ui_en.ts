<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>About</name>
    <message>
        <source>Show session debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show style view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show XMPP debug console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program uses the Qt toolkit, %1, under the GNU Lesser General Public License version 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNU Lesser General Public License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>Connection Error</source>
        <comment>ERROR TITLE for Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid User</source>
        <comment>ERROR TITLE for Authentication failed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>ERROR DESCRIPTION Authentication failed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>ERROR TITLE for Connection to server failed. Try again later. If the problem persists please contact your service provider.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection to server failed. Try again later. If the problem persists please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Connection to server failed. Try again later. If the problem persists please contact your service provider.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to retrieve configuration</source>
        <comment>ERROR TITLE for This device is not properly registered. Please contact your system administrator.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device is not properly registered. Please contact your system administrator.</source>
        <comment>ERROR DESCRIPTION This device is not properly registered. Please contact your system administrator.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Failed</source>
        <comment>ERROR TITLE for Configuration error, please contact your service provider.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration error, please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Configuration error, please contact your service provider.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forced Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have been signed out due to signing in from another %1 client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed Out</source>
        <comment>ERROR TITLE for You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</source>
        <comment>ERROR DESCRIPTION You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CallAnswerNotification</name>
    <message>
        <source>Incoming call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Call (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executive Call (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-accepted in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming video call, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming call, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer with Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer with audio only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CallView</name>
    <message>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <source>Incoming file transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Chat (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New message from %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChatPane</name>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Scroll down to see new messages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommunicationNotification</name>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommunicationTab</name>
    <message>
        <source>Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectorRow</name>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendor Name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>No contacts match your search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs::MessageWindow</name>
    <message>
        <source>Never ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs::PasswordChangeNotification</name>
    <message>
        <source>Check Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot be Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password has been changed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Code:</source>
        <comment>ERROR</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password update failed</source>
        <comment>ERROR</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending request, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password update failed. Please check your network connection.</source>
        <comment>ERROR</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTransferDelegate</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>%1 (guest) requests to join your room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistorySelection</name>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>No history yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoMessageDelegate</name>
    <message>
        <source>Read more...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Checking the network…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing out…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to your account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Search or dial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageInput</name>
    <message>
        <source>Type a message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Models::Chat::ChatInfoModel</name>
    <message>
        <source>In chat: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 joined chat. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 requested to join your room, and was declined. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left the room. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was dismissed. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left chat. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is requesting to join your room. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 joined your room. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your sharing was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stopped sharing. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 started sharing. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop contacts from the contact list to add them as participants to this chat.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Models::Chat::MessageModel</name>
    <message>
        <source>Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received file %1 appears to be corrupted.</source>
        <comment>WARNING</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tried to send a type of file that you are not allowed to receive.</source>
        <comment>ERROR</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You tried to send a file %1 that is being used by someone else.</source>
        <comment>ERROR</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of selected file(s) is not allowed to be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 are typing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Models::LeftPaneButtonsModel</name>
    <message>
        <source>Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialpad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Providers::DefaultCallActionProvider</name>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call from Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialing Service</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Providers::Factory</name>
    <message>
        <source>Error</source>
        <comment>ERROR TITLE for GENERIC ERROR when adding participants to group communication and exceeding maximum limit.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initiating group communication failed. You cannot select more than %1 contacts to start a group communication with. Check your selection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add contacts to the communication. You cannot add any more contacts to your group communication.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add contacts to the communication. You cannot add more than %1 contacts to your group communication. Check your selection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected to start multiple shares. By selecting Yes you will stream your desktop in multiple communications. Note that ending one sharing session will not end all sharing session. Each session needs to be closed individually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting a call will put ongoing call on hold. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Providers::MenuActionProvider</name>
    <message>
        <source>&amp;About %1</source>
        <comment>In File/ and application_name/ menus, %1 is the application name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Ce&amp;nter</source>
        <comment>In Window/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <comment>In Calls/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <comment>In Calls/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With %1</source>
        <comment>In ../Retrieve Parked Call/ menu, %1 is the application name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retrieve Parked Call</source>
        <comment>In Calls/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With Phone</source>
        <comment>In ../Retrieve Parked Call/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pull Call</source>
        <comment>In Calls/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by First Name</source>
        <comment>In Contacts/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Last Name</source>
        <comment>In Contacts/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Offline Contacts</source>
        <comment>In Contacts/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Profile Photos</source>
        <comment>In Contacts/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sign Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>In Help/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Emergency Address</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Guest Join Link</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset Guest Join Link</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test Call</source>
        <comment>In Calls/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Contacts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QML::About</name>
    <message>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version %1 build %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QML::ConnectorNotification</name>
    <message>
        <source>New Add-ins</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QML::LoginWindow</name>
    <message>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QML::MainWindow</name>
    <message>
        <source>My Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm your call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to call %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QML::QmlHelper</name>
    <message>
        <source>%1 %2</source>
        <comment>Date and time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conference:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsItemDelegate</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsProxySelection</name>
    <message>
        <source>No proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use client proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Proxy Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secure Web Proxy Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstanceNotice</name>
    <message>
        <source>%1 could not open its private channel for later starts. Links and a second start of the program will not reach this window while it runs. Restart %1 to try again.</source>
        <comment>ERROR DESCRIPTION the running program cannot receive links from later starts</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils::Actions::CommunicationsWindowMenuActions</name>
    <message>
        <source>End communications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un&amp;hold Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hold Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <comment>In ../Transfer To/ and ../Conference With/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conference with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Park Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;esume Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop &amp;Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide My Video</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show My Video</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Chat History</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils::CommunicationSessionUiData</name>
    <message>
        <source>Closing a communication ends corresponding calls and sharing. In some configurations closing a communication ends the session for all participants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing a communication ends corresponding calls and sharing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Call</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils::CommunicationSessionUiHelper</name>
    <message>
        <source>Calling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Owner)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Call: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils::MenuActionStore</name>
    <message>
        <source>Add &amp;Chat</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chat</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End C&amp;all</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add C&amp;all</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;all</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &amp;Video</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Video</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Video Call</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Call fro&amp;m Phone</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Call fro&amp;m Phone</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call fro&amp;m Phone</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Join Room</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Invite to My Room</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View %1</source>
        <comment>In Contacts/ and Contact/ menus, %1 will be translated Hub text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide %1</source>
        <comment>In Contacts/ and Contact/ menus, %1 will be translated Hub text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Phone &amp;Number</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as &amp;Favorite</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from &amp;Favorites</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View Profile</source>
        <comment>In ../Profile/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Profile</source>
        <comment>In ../Profile/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Contact</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit %1</source>
        <comment>In File/ menu on Windows platform, %1 is the application name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sign Out</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel Sign In</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>In Edit/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <comment>In Edit/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>In Edit/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <comment>In Edit/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Contacts</source>
        <comment>In ../Profile/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer with Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <comment>In Window/ menu on OSX platform</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>In Window/ menu on OSX platform</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select N&amp;ext Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select P&amp;revious Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always &amp;on Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main &amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Profile Photo</source>
        <comment>In ../Profile Photo/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;Profile Photo</source>
        <comment>In ../Profile Photo/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My &amp;Room</source>
        <comment>In Conversations/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enterprise Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark All as &amp;Viewed &amp;&amp; Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dialpad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Web Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <comment>In Window/ menu, %1 will be translated Hub text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Team Telephony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Calls</source>
        <comment>In ../Calls/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mark as Viewed</source>
        <comment>In ../Calls/ and ../Voicemails/  menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Chats</source>
        <comment>In ../Chat History/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mark as Read</source>
        <comment>In ../Chats/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Voicemail</source>
        <comment>In ../Voicemail/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Contact</source>
        <comment>In Contacts/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New G&amp;roup</source>
        <comment>In Contacts/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search Contacts</source>
        <comment>In Contacts/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy My Room Invitation</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Email My Room Invitation</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show In-Call &amp;Dialpad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Window</source>
        <comment>In ../any_communication/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Tab</source>
        <comment>In ../any_communication/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All Chat History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Audio Conference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock Audio Conference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View &amp;Participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide &amp;Participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss All Participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Directory Information to Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Contact</source>
        <comment>In ../Contact/ and ../Profile/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send &amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sta&amp;rt Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sh&amp;ow %1 When Sharing</source>
        <comment>In ../Sharing/, %1 is the application name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Allow Participant Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Participant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute Participant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss Participant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Promote to Moderator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demote from Moderator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>File menu title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>Edit menu title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <comment>Contacts menu title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;alls</source>
        <comment>Calls menu title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;onversations</source>
        <comment>Conversations menu title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <comment>Window menu title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <comment>Communication menu title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contact</source>
        <comment>Contact menu title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <comment>In Contacts/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Executive Assistant</source>
        <comment>In Calls/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice&amp;mail</source>
        <comment>In Calls/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transfer To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;nference With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;lls</source>
        <comment>In Window/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat &amp;History</source>
        <comment>In Window/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Voicemails</source>
        <comment>In Window/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;ofile</source>
        <comment>In Contacts/, Communication/any_participant/, Conversations/any_communication/any_participant/ and Contact/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Group</source>
        <comment>In .../Profile/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <comment>In .../Profile/ menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Sec&amp;urity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call &amp;Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;My Room Invitations</source>
        <comment>In Conversations/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Profile Photo</source>
        <comment>In Window/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retrieve Parked Call</source>
        <comment>In Calls/ menus</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils::MenuBarHandler</name>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils::PresenceHelper</name>
    <message>
        <source>pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manual offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manual away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manual available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deskphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manual busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Availability</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils::Settings::AdvancedPageHandler</name>
    <message>
        <source>Confirm Deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all log files for this application?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailed Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Analytics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart this application for changes to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phonenumber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All Cookies</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils::Settings::GeneralPageHandler</name>
    <message>
        <source>Sign in automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run this program when the system starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify new password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask before deleting a contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask before deleting history information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask before publishing location information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask before ending a communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask to hold a call when starting a new call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable pop-up errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable tooltips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current password isn&apos;t correct</source>
        <comment>ERROR</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password can&apos;t be empty</source>
        <comment>ERROR</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New passwords don&apos;t match</source>
        <comment>ERROR</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsFileNotice</name>
    <message>
        <source>Your settings could not be read, so %1 is using default settings. The unreadable file was kept beside the new one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsPage</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsSection</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team Telephony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Availability Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacts &amp; Calendars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Extensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils::StringHelper</name>
    <message>
        <source>SIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IM Address (xmpp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvessant ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown credentials type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hub</source>
        <comment>In UI/, a localized Hub name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hub</source>
        <comment>In Accessibility UI/, a localized Hub name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hub</source>
        <comment>In Menus/, a localized Hub name with mnemonic added to to it</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must change your password before logging in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password expired %1 day(s) ago. Please update your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password expires today. Please update your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password expires in %1 day(s). Please update your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error initiating share. (%1)</source>
        <comment>ERROR</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are already in the share. Please log out from your other clients. (%1)</source>
        <comment>ERROR</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect to share session. (%1)</source>
        <comment>ERROR</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error starting share. (%1)</source>
        <comment>ERROR</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set your credentials</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field is empty. Please enter a valid email address.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for voicemail</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client encountered an error when trying to add participant. Maximum active call count reached.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client encountered an error when trying locate participant. Call/Participant not found.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client encountered an error when trying to add participant. Maximum participant count reached.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils::TextFieldActionsHandler</name>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils::TextSelection</name>
    <message>
        <source>[%1 %2]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils::WindowManagerCallHelper</name>
    <message>
        <source>Confirm Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answering a call will put ongoing call on hold. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Failed</source>
        <comment>ERROR TITLE for Emergency calls are not supported. Please use another phone.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency calls are not supported. Please use another phone.</source>
        <comment>ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Joining Room</source>
        <comment>ERROR TITLE for %1&apos;s room is not available.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s room is not available.</source>
        <comment>ERROR DESCRIPTION %1&apos;s room is not available.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Call Failed</source>
        <comment>ERROR TITLE for Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</source>
        <comment>ERROR DESCRIPTION Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Failed</source>
        <comment>ERROR TITLE for Action failed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding %1 to the conference failed. Try again later or contact your service provider for more information.</source>
        <comment>ERROR DESCRIPTION Adding [NAME] to the conference failed. Try again later or contact your service provider for more information.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call to Phone failed!</source>
        <comment>ERROR TITLE for GENERIC ERROR for VEK call</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <comment>ERROR TITLE for Could not detect a working audio device. Please confirm that your audio device is connected and working.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not detect a working audio device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working audio device. Please confirm that your audio device is connected and working.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Device Error</source>
        <comment>ERROR TITLE for Could not detect a working output device. Please confirm that your audio device is connected and working.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not detect a working output device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working output device. Please confirm that your audio device is connected and working.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Device Error</source>
        <comment>ERROR TITLE for Could not detect a working input device. Please confirm that your audio device is connected and working.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not detect a working input device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working input device. Please confirm that your audio device is connected and working.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <comment>ERROR TITLE for The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</source>
        <comment>ERROR DESCRIPTION The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Transferring Call</source>
        <comment>ERROR TITLE for There was an error while transferring your call. Please check the number and try again.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error while transferring your call. Please check the number and try again.</source>
        <comment>ERROR DESCRIPTION There was an error while transferring your call. Please check the number and try again.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils::WindowManagerChatHelper</name>
    <message>
        <source>Private Room</source>
        <comment>ERROR TITLE for This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</source>
        <comment>ERROR DESCRIPTION This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error joining room</source>
        <comment>ERROR TITLE for You are banned from the room and cannot join</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are banned from the room and cannot join</source>
        <comment>ERROR DESCRIPTION You are banned from the room and cannot join</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Editing Room</source>
        <comment>ERROR TITLE for You are not the owner of this room. Only the owner can edit the room.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not the owner of this room. Only the owner can edit the room.</source>
        <comment>ERROR DESCRIPTION You are not the owner of this room. Only the owner can edit the room.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Deleting Room</source>
        <comment>ERROR TITLE for You are not the owner of this room. Only the owner can delete the room.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not the owner of this room. Only the owner can delete the room.</source>
        <comment>ERROR DESCRIPTION You are not the owner of this room. Only the owner can delete the room.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to add the following people to the session because they have no IM address:</source>
        <comment>ERROR DESCRIPTION Unable to add the following people to the session because they have no IM address:</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error adding people</source>
        <comment>ERROR TITLE for Unable to add the following people to the session because they have no IM address:</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Sending Message</source>
        <comment>ERROR TITLE for Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</source>
        <comment>ERROR DESCRIPTION Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>messageWindowDialog</name>
    <message>
        <source>CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>passwordChange</name>
    <message>
        <source>Current Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
