<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>About</name>
    <message>
        <source>Show session debug</source>
        <translation>세션 디버그 표시</translation>
    </message>
    <message>
        <source>Show style view</source>
        <translation>스타일 보기 표시</translation>
    </message>
    <message>
        <source>Show XMPP debug console</source>
        <translation>XMPP 디버그 콘솔 표시</translation>
    </message>
    <message>
        <source>Crash client</source>
        <translation>클라이언트 강제 종료</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>Copyright © %1 %2. All rights reserved.</translation>
    </message>
    <message>
        <source>This program uses the Qt toolkit, %1, under the GNU Lesser General Public License version 3.</source>
        <translation>이 프로그램은 GNU Lesser General Public License 버전 3에 따라 Qt 도구 키트 %1을(를) 사용합니다.</translation>
    </message>
    <message>
        <source>GNU Lesser General Public License</source>
        <translation>GNU Lesser General Public License</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ActiveCommsList</name>
    <message>
        <source>Calling…</source>
        <translation>전화 거는 중…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>수신 전화</translation>
    </message>
    <message>
        <source>Ringing</source>
        <translation>벨 울림</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>보류 중</translation>
    </message>
    <message>
        <source>Active · %1</source>
        <translation>통화 중 · %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>보류</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>파크</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Initialization Error</source>
        <comment>ERROR TITLE for Initialization of the application failed!</comment>
        <translation>초기화 오류</translation>
    </message>
    <message>
        <source>Initialization of the application failed!</source>
        <comment>ERROR DESCRIPTION Initialization of the application failed!</comment>
        <translation>응용 프로그램을 초기화하지 못했습니다.</translation>
    </message>
    <message>
        <source>New Mandatory Version Available</source>
        <translation>필수 새 버전 사용 가능</translation>
    </message>
    <message>
        <source>New mandatory version available. You have to update in order to continue using the application.</source>
        <translation>필수 새 버전을 사용할 수 있습니다. 응용 프로그램을 계속 사용하려면 업데이트해야 합니다.</translation>
    </message>
    <message>
        <source>New Version Available</source>
        <translation>새 버전 사용 가능</translation>
    </message>
    <message>
        <source>New version available, would you like to upgrade now?</source>
        <translation>새 버전을 사용할 수 있습니다. 지금 업그레이드하시겠습니까?</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>새 버전</translation>
    </message>
    <message>
        <source>A new version is available and must be installed to proceed. Select OK to shut down %1 and download the new version. After the download is complete, please install the new version.</source>
        <translation>계속하려면 새 버전을 설치해야 합니다. [확인]을 선택하면 %1이(가) 종료되고 새 버전이 다운로드됩니다. 다운로드가 완료되면 새 버전을 설치하십시오.</translation>
    </message>
    <message>
        <source>Error Downloading New Version</source>
        <comment>ERROR TITLE for Failed to launch default web browser with the following address: %1</comment>
        <translation>새 버전 다운로드 오류</translation>
    </message>
    <message>
        <source>E911 Disclosure</source>
        <translation>E911 고지</translation>
    </message>
    <message>
        <source>WARNING: Do not use your soft phone to dial 911 except from your registered physical location. Use at a location other than the registered physical location may route 911 calls to an incorrect 911 dispatch center, potentially delaying or preventing emergency services. It is recommended that you maintain alternative access to 911 services.</source>
        <translation>경고: 등록된 물리적 위치가 아닌 곳에서는 소프트폰으로 911에 전화하지 마십시오. 등록된 물리적 위치가 아닌 곳에서 사용하면 911 통화가 잘못된 911 상황실로 연결되어 긴급 서비스가 지연되거나 제공되지 않을 수 있습니다. 911 서비스를 이용할 수 있는 다른 수단을 확보해 두는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Extension configuration data lost, please go to Options to re-configure.</source>
        <comment>ERROR DESCRIPTION Extension configuration data lost, please go to Options to re-configure.</comment>
        <translation>내선 구성 데이터가 손실되었습니다. [옵션]에서 다시 구성하십시오.</translation>
    </message>
    <message>
        <source>Chat history lost, due to &quot;key storage&quot; corruption.</source>
        <comment>ERROR DESCRIPTION Chat history lost, due to &quot;key storage&quot; corruption.</comment>
        <translation>&quot;키 저장소&quot; 손상으로 채팅 기록이 손실되었습니다.</translation>
    </message>
    <message>
        <source>Saved options lost, please re-configure.</source>
        <comment>ERROR DESCRIPTION Saved options lost, please re-configure.</comment>
        <translation>저장된 옵션이 손실되었습니다. 다시 구성하십시오.</translation>
    </message>
    <message>
        <source>The client was unable to display any content. The client will logout. Please sign in again and if the problem persists contact your system administrator.</source>
        <translation>클라이언트가 콘텐츠를 표시할 수 없습니다. 클라이언트가 로그아웃됩니다. 다시 로그인하고, 문제가 계속되면 시스템 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>The client was unable to display any content. The client will exit. Restart the client and if the problem persists contact your system administrator.</source>
        <translation>클라이언트가 콘텐츠를 표시할 수 없습니다. 클라이언트가 종료됩니다. 클라이언트를 다시 시작하고, 문제가 계속되면 시스템 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Unable to Show Content</source>
        <translation>콘텐츠를 표시할 수 없음</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>ERROR TITLE for Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</comment>
        <translation>연결 오류</translation>
    </message>
    <message>
        <source>Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Client is unable to connect to the server. Check your internet connection. If the problem persists please contact your service provider.</comment>
        <translation>클라이언트가 서버에 연결할 수 없습니다. 인터넷 연결을 확인하십시오. 문제가 계속되면 서비스 공급자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Invalid User</source>
        <comment>ERROR TITLE for Authentication failed</comment>
        <translation>잘못된 사용자</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>ERROR DESCRIPTION Authentication failed</comment>
        <translation>인증에 실패했습니다</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <comment>ERROR TITLE for Connection to server failed. Try again later. If the problem persists please contact your service provider.</comment>
        <translation>연결 오류</translation>
    </message>
    <message>
        <source>Connection to server failed. Try again later. If the problem persists please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Connection to server failed. Try again later. If the problem persists please contact your service provider.</comment>
        <translation>서버에 연결하지 못했습니다. 나중에 다시 시도하십시오. 문제가 계속되면 서비스 공급자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Failed to retrieve configuration</source>
        <comment>ERROR TITLE for This device is not properly registered. Please contact your system administrator.</comment>
        <translation>구성을 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>This device is not properly registered. Please contact your system administrator.</source>
        <comment>ERROR DESCRIPTION This device is not properly registered. Please contact your system administrator.</comment>
        <translation>이 장치가 올바르게 등록되지 않았습니다. 시스템 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <comment>ERROR TITLE for Configuration error, please contact your service provider.</comment>
        <translation>로그인 실패</translation>
    </message>
    <message>
        <source>Configuration error, please contact your service provider.</source>
        <comment>ERROR DESCRIPTION Configuration error, please contact your service provider.</comment>
        <translation>구성 오류입니다. 서비스 공급자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Forced Logout</source>
        <translation>강제 로그아웃</translation>
    </message>
    <message>
        <source>You have been signed out due to signing in from another %1 client.</source>
        <translation>다른 %1 클라이언트에서 로그인하여 로그아웃되었습니다.</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <comment>ERROR TITLE for You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</comment>
        <translation>로그아웃됨</translation>
    </message>
    <message>
        <source>You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</source>
        <comment>ERROR DESCRIPTION You have been signed out. Either your login information has changed or there was a server error. Sign in again, or contact your service provider if the problem persists.</comment>
        <translation>로그아웃되었습니다. 로그인 정보가 변경되었거나 서버 오류가 발생했습니다. 다시 로그인하거나, 문제가 계속되면 서비스 공급자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>%1 Connectivity</source>
        <comment>%1 is HTTP or HTTPS</comment>
        <translation>%1 연결</translation>
    </message>
    <message>
        <source>Secured %1 proxy was detected during %1 connectivity test. Ask system administrator for valid credentials in order to access the network. If credentials are not provided, some of the application&apos;s features may be unavailable.</source>
        <comment>%1 is HTTP or HTTPS</comment>
        <translation>%1 연결 테스트 중에 보안 %1 프록시가 감지되었습니다. 네트워크에 액세스하려면 시스템 관리자에게 유효한 자격 증명을 요청하십시오. 자격 증명이 없으면 응용 프로그램의 일부 기능을 사용하지 못할 수 있습니다.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]

Options:
  %2  Run as a meeting-room device: one full-screen window signed in as the
                     room&apos;s account (the setup wizard comes first until the room is set up).
  %3 Start without crash reporting.
  %4&lt;link&gt;      Open a link of the program&apos;s URL scheme (Base64 payload).
  %5             Show this help and quit.
</source>
        <translation>사용법: %1 [옵션]

옵션:
  %2  회의실 장치로 실행합니다: 회의실 계정으로 로그인한 전체 화면 창 하나를
                     표시합니다(회의실 설정이 끝날 때까지는 설정 마법사가 먼저 표시됩니다).
  %3 충돌 보고 없이 시작합니다.
  %4&lt;link&gt;      이 프로그램의 URL 체계 링크(Base64 페이로드)를 엽니다.
  %5             이 도움말을 표시하고 종료합니다.
</translation>
    </message>
    <message>
        <source>Invalid Server Address</source>
        <comment>ERROR TITLE for The server address is not valid.</comment>
        <translation>잘못된 서버 주소</translation>
    </message>
    <message>
        <source>The server address is not valid. Enter a host name or an http(s) address of the server, or leave the field empty for the default server.</source>
        <comment>ERROR DESCRIPTION The server address is not valid.</comment>
        <translation>서버 주소가 올바르지 않습니다. 서버의 호스트 이름 또는 http(s) 주소를 입력하거나, 기본 서버를 사용하려면 비워 두십시오.</translation>
    </message>
    <message>
        <source>%1 cannot write its log files to %2, so it runs without a log.</source>
        <translation>%1이(가) %2에 로그 파일을 쓸 수 없어 로그 없이 실행됩니다.</translation>
    </message>
    <message>
        <source>No Notification Area</source>
        <translation>알림 영역 없음</translation>
    </message>
    <message>
        <source>This desktop has no notification area, so %1 shows no icon there. It keeps running without a window: start %1 again to bring its window back.</source>
        <translation>이 데스크톱에는 알림 영역이 없어 %1이(가) 아이콘을 표시하지 않습니다. 프로그램은 창 없이 계속 실행됩니다. 창을 다시 표시하려면 %1을(를) 다시 시작하세요.</translation>
    </message>
</context>
<context>
    <name>BlfContainer</name>
    <message>
        <source>Team Telephony</source>
        <translation>팀 전화</translation>
    </message>
</context>
<context>
    <name>BlfRow</name>
    <message>
        <source>%1 is calling</source>
        <translation>%1님이 전화하는 중</translation>
    </message>
    <message>
        <source>Ringing</source>
        <translation>벨 울림</translation>
    </message>
    <message>
        <source>Pick Up</source>
        <translation>당겨받기</translation>
    </message>
</context>
<context>
    <name>CRCommunicationView</name>
    <message>
        <source>Answer</source>
        <translation>응답</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거부</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>전화 끊기</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>보류 중: %1</translation>
    </message>
    <message>
        <source>Incoming call: %1</source>
        <translation>수신 전화: %1</translation>
    </message>
    <message>
        <source>Answering puts the current call on hold.</source>
        <translation>전화를 받으면 현재 통화가 보류됩니다.</translation>
    </message>
</context>
<context>
    <name>CRDialpad</name>
    <message>
        <source>Call</source>
        <translation>전화 걸기</translation>
    </message>
    <message>
        <source>Enter a number or a name</source>
        <translation>번호 또는 이름 입력</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>검색 중...</translation>
    </message>
    <message>
        <source>No one found</source>
        <translation>찾은 사람 없음</translation>
    </message>
</context>
<context>
    <name>CRMainView</name>
    <message>
        <source>Reconnecting...</source>
        <translation>다시 연결하는 중...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>The room could not sign in to its calendar, so its meetings are not shown. Please contact your administrator.</source>
        <translation>회의실이 일정에 로그인하지 못하여 회의가 표시되지 않습니다. 관리자에게 문의하십시오.</translation>
    </message>
</context>
<context>
    <name>CRMeetingList</name>
    <message>
        <source>Today&apos;s meetings</source>
        <translation>오늘의 회의</translation>
    </message>
    <message>
        <source>Nothing is booked in this room today.</source>
        <translation>오늘 이 회의실에 예약된 회의가 없습니다.</translation>
    </message>
    <message>
        <source>%1, access code %2</source>
        <translation>%1, 액세스 코드 %2</translation>
    </message>
    <message>
        <source>Touch to join</source>
        <translation>터치하여 참가</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>현재: %1</translation>
    </message>
</context>
<context>
    <name>CRSetup</name>
    <message>
        <source>Calendar</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Room calendar</source>
        <translation>회의실 일정</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Session behavior</source>
        <translation>세션 동작</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Finishing the calendar connection...</source>
        <translation>일정 연결을 마무리하는 중...</translation>
    </message>
    <message>
        <source>The room&apos;s calendars could not be loaded.</source>
        <translation>회의실 일정을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Connect again</source>
        <translation>다시 연결</translation>
    </message>
</context>
<context>
    <name>CRSetupCalendarAuthView</name>
    <message>
        <source>Sign in to the calendar</source>
        <translation>일정에 로그인</translation>
    </message>
    <message>
        <source>The Microsoft Exchange account whose calendars hold the room&apos;s meetings.</source>
        <translation>회의실의 회의가 들어 있는 일정을 가진 Microsoft Exchange 계정입니다.</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>전자 메일 주소</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Looking for the server...</source>
        <translation>서버를 찾는 중...</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>연결되었습니다.</translation>
    </message>
</context>
<context>
    <name>CRSetupCalendarSelectionView</name>
    <message>
        <source>Choose the room&apos;s calendar</source>
        <translation>회의실 일정 선택</translation>
    </message>
    <message>
        <source>Connect with a calendar first.</source>
        <translation>먼저 일정에 연결하십시오.</translation>
    </message>
</context>
<context>
    <name>CRSetupConnectWithCalendarView</name>
    <message>
        <source>Connect with a calendar</source>
        <translation>일정에 연결</translation>
    </message>
    <message>
        <source>With a calendar the room shows its meetings and joins them with one touch.</source>
        <translation>일정에 연결하면 회의실에 회의가 표시되고 한 번의 터치로 참가할 수 있습니다.</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>일정 없음</translation>
    </message>
    <message>
        <source>Microsoft Exchange</source>
        <translation>Microsoft Exchange</translation>
    </message>
    <message>
        <source>Connected. Next chooses the room&apos;s calendar.</source>
        <translation>연결되었습니다. [다음]을 누르면 회의실 일정을 선택합니다.</translation>
    </message>
</context>
<context>
    <name>CRSetupEulaView</name>
    <message>
        <source>License agreement</source>
        <translation>사용권 계약</translation>
    </message>
    <message>
        <source>The license agreement could not be loaded. It is available from your administrator.</source>
        <translation>사용권 계약을 불러올 수 없습니다. 관리자에게 받을 수 있습니다.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
</context>
<context>
    <name>CRSetupExitView</name>
    <message>
        <source>The room is ready</source>
        <translation>회의실 준비 완료</translation>
    </message>
    <message>
        <source>Press Finish to start the room.</source>
        <translation>회의실을 시작하려면 [마침]을 누르십시오.</translation>
    </message>
</context>
<context>
    <name>CRSetupLanguageView</name>
    <message>
        <source>Choose the language</source>
        <translation>언어 선택</translation>
    </message>
</context>
<context>
    <name>CRSetupSessionBehaviorView</name>
    <message>
        <source>Session behavior</source>
        <translation>세션 동작</translation>
    </message>
    <message>
        <source>Answer incoming calls automatically</source>
        <translation>수신 전화에 자동으로 응답</translation>
    </message>
    <message>
        <source>End the meeting when the last participant leaves</source>
        <translation>마지막 참가자가 나가면 회의 종료</translation>
    </message>
</context>
<context>
    <name>CRSetupSigninView</name>
    <message>
        <source>Sign in with the room&apos;s account</source>
        <translation>회의실 계정으로 로그인</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Server (leave empty for the default)</source>
        <translation>서버(기본값을 사용하려면 비워 두십시오)</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>로그인하는 중...</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>CallAnswerNotification</name>
    <message>
        <source>Incoming call</source>
        <translation>수신 전화</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>응답</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거부</translation>
    </message>
    <message>
        <source>Group Call (%1)</source>
        <translation>그룹 통화(%1)</translation>
    </message>
    <message>
        <source>Group Call</source>
        <translation>그룹 통화</translation>
    </message>
    <message>
        <source>Executive Call (%1)</source>
        <translation>임원 통화(%1)</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Auto-accepted in %1</source>
        <translation>%1 후 자동 수락</translation>
    </message>
    <message>
        <source>Incoming video call, %1</source>
        <translation>영상 통화 수신, %1</translation>
    </message>
    <message>
        <source>Incoming call, %1</source>
        <translation>전화 수신, %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Answer with Video</source>
        <translation>비디오로 응답</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Answer with audio only</source>
        <translation>오디오로만 응답</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
</context>
<context>
    <name>CallDebugInfoWebRTC</name>
    <message>
        <source>Video (Sent) statistics</source>
        <translation>비디오(송신) 통계</translation>
    </message>
    <message>
        <source>Video (Recv) statistics</source>
        <translation>비디오(수신) 통계</translation>
    </message>
    <message>
        <source>Audio statistics</source>
        <translation>오디오 통계</translation>
    </message>
    <message>
        <source>Audio modes</source>
        <translation>오디오 모드</translation>
    </message>
    <message>
        <source>Mouse-over modes in Audio statistics to see descriptions</source>
        <translation>설명을 보려면 오디오 통계의 모드 위에 마우스를 올려 놓으십시오</translation>
    </message>
    <message>
        <source>0 to disable.</source>
        <translation>0이면 사용 안 함.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Decode Timing</source>
        <translation>디코딩 타이밍</translation>
    </message>
    <message>
        <source>Audio Codecs</source>
        <translation>오디오 코덱</translation>
    </message>
    <message>
        <source>Received video stream statistics</source>
        <translation>수신 비디오 스트림 통계</translation>
    </message>
    <message>
        <source>Sent video stream statistics</source>
        <translation>송신 비디오 스트림 통계</translation>
    </message>
</context>
<context>
    <name>CallView</name>
    <message>
        <source>Decline</source>
        <translation>거부</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>응답</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>키패드</translation>
    </message>
    <message>
        <source>End</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Add to Call</source>
        <translation>통화에 추가</translation>
    </message>
    <message>
        <source>Transfer Call To</source>
        <translation>통화 전환 대상</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹음 중</translation>
    </message>
    <message>
        <source>Recording paused</source>
        <translation>녹음 일시 중지됨</translation>
    </message>
    <message>
        <source>Park Call At</source>
        <translation>통화 파크 위치</translation>
    </message>
    <message>
        <source>Extension or name; Enter parks the call at your own extension</source>
        <translation>내선 또는 이름. Enter 키를 누르면 내 내선에 통화를 파크합니다</translation>
    </message>
    <message>
        <source>Name or number</source>
        <translation>이름 또는 번호</translation>
    </message>
    <message>
        <source>Complete Transfer</source>
        <translation>전환 완료</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>파크</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Unmute Speaker</source>
        <translation>스피커 음소거 해제</translation>
    </message>
    <message>
        <source>Mute Speaker</source>
        <translation>스피커 음소거</translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <source>Incoming file transfer</source>
        <translation>파일 전송 수신</translation>
    </message>
    <message>
        <source>Group Chat (%1)</source>
        <translation>그룹 채팅(%1)</translation>
    </message>
    <message>
        <source>New message from %1, %2</source>
        <translation>%1님의 새 메시지, %2</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>채팅 열기</translation>
    </message>
    <message>
        <source>Click to view shared content.</source>
        <translation>공유 콘텐츠를 보려면 클릭하십시오.</translation>
    </message>
    <message>
        <source>My Room (%1)</source>
        <translation>내 회의실(%1)</translation>
    </message>
</context>
<context>
    <name>ChatPane</name>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Scroll down to see new messages</source>
        <translation>새 메시지를 보려면 아래로 스크롤하십시오</translation>
    </message>
</context>
<context>
    <name>ChatroomPassword</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>오류:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CommunicationNotification</name>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
</context>
<context>
    <name>CommunicationTab</name>
    <message>
        <source>Close Window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>탭 닫기</translation>
    </message>
</context>
<context>
    <name>CommunicationUi</name>
    <message>
        <source>Invite</source>
        <translation>초대</translation>
    </message>
    <message>
        <source>Invite to Room</source>
        <translation>채팅방에 초대</translation>
    </message>
    <message>
        <source>Hide Hub</source>
        <translation>허브 숨기기</translation>
    </message>
    <message>
        <source>End Participant&apos;s Share</source>
        <comment>In ../Sharing/ menu</comment>
        <translation>참가자의 공유 종료</translation>
    </message>
</context>
<context>
    <name>ConfigureRoomDialog</name>
    <message>
        <source>Edit Room</source>
        <translation>채팅방 편집</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Private Room</source>
        <translation>비공개 채팅방</translation>
    </message>
    <message>
        <source>Public Room</source>
        <translation>공개 채팅방</translation>
    </message>
    <message>
        <source>Enable History</source>
        <translation>기록 사용</translation>
    </message>
    <message>
        <source>Remove participants from room:</source>
        <translation>채팅방에서 참가자 제거:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Password (optional)</source>
        <translation>암호(선택 사항)</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>암호 없음</translation>
    </message>
</context>
<context>
    <name>ConfirmRoomDeletion</name>
    <message>
        <source>Delete Room?</source>
        <translation>채팅방을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Always ask before deleting room</source>
        <translation>채팅방을 삭제하기 전에 항상 확인</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ConfirmTeamTelephonyWindowClose</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Always ask before closing the TeamTelephony window</source>
        <translation>팀 전화 창을 닫기 전에 항상 확인</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>ConnectorRow</name>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용함</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>연결됨: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Vendor Name: %1</source>
        <translation>공급업체 이름: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>설명: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>버전: %1</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <source>New Contact</source>
        <translation>새 연락처</translation>
    </message>
    <message>
        <source>Your profile</source>
        <translation>내 프로필</translation>
    </message>
    <message>
        <source>Your contact list cannot be changed</source>
        <translation>연락처 목록을 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ContactCardFooter</name>
    <message>
        <source>Import from Directory</source>
        <translation>디렉터리에서 가져오기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>연락처 추가</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>No contacts match your search</source>
        <translation>검색과 일치하는 연락처가 없습니다</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>검색 중…</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>전화 걸기</translation>
    </message>
    <message>
        <source>No contacts yet</source>
        <translation>아직 연락처가 없습니다</translation>
    </message>
    <message>
        <source>Type a name above to find people in the directory and add them.</source>
        <translation>위에 이름을 입력하여 디렉터리에서 사람을 찾아 추가하세요.</translation>
    </message>
</context>
<context>
    <name>ContactMouseOver</name>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>전화: %1</translation>
    </message>
    <message>
        <source>IM: %1</source>
        <translation>메신저: %1</translation>
    </message>
</context>
<context>
    <name>ContactPicker</name>
    <message>
        <source>Transfer Now</source>
        <translation>바로 전환</translation>
    </message>
    <message>
        <source>Talk First</source>
        <translation>먼저 통화</translation>
    </message>
</context>
<context>
    <name>Dialogs::ConfigureRoom</name>
    <message>
        <source>If you enable the history anyone joining this room will see the last %1 messages sent</source>
        <translation>기록을 사용하면 이 채팅방에 참가하는 모든 사람이 마지막으로 보낸 메시지 %1개를 볼 수 있습니다</translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation>채팅방 만들기</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>채팅방 편집</translation>
    </message>
    <message>
        <source>Room Changed to Private Room</source>
        <translation>비공개 채팅방으로 변경됨</translation>
    </message>
    <message>
        <source>Chat room changed to private room, re-invite members to chat room.</source>
        <translation>채팅방이 비공개 채팅방으로 변경되었습니다. 구성원을 채팅방에 다시 초대하십시오.</translation>
    </message>
</context>
<context>
    <name>Dialogs::DeleteRoomDialog</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>%1을(를) 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Dialogs::LocationPublish</name>
    <message>
        <source>Location to be published: %1  %2</source>
        <translation>게시할 위치: %1  %2</translation>
    </message>
    <message>
        <source>Use automatic location: %1  %2</source>
        <translation>자동 위치 사용: %1  %2</translation>
    </message>
    <message>
        <source>Location to be published is not set</source>
        <translation>게시할 위치가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>No Time</source>
        <translation>시간 없음</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>추천 시간</translation>
    </message>
    <message>
        <source> (Computer time)</source>
        <translation> (컴퓨터 시간)</translation>
    </message>
    <message>
        <source> (Automatic time)</source>
        <translation> (자동 시간)</translation>
    </message>
    <message>
        <source> (Last used)</source>
        <translation> (마지막으로 사용)</translation>
    </message>
</context>
<context>
    <name>Dialogs::MessageWindow</name>
    <message>
        <source>Never ask again</source>
        <translation>다시 묻지 않음</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>다시 설정</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>모두 예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>모두 아니요</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
</context>
<context>
    <name>Dialogs::PasswordChangeNotification</name>
    <message>
        <source>Check Password</source>
        <translation>암호 확인</translation>
    </message>
    <message>
        <source>Cannot be Empty</source>
        <translation>비워 둘 수 없음</translation>
    </message>
    <message>
        <source>The password has been changed successfully.</source>
        <translation>암호가 변경되었습니다.</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <comment>ERROR</comment>
        <translation>오류 코드:</translation>
    </message>
    <message>
        <source>Password update failed</source>
        <comment>ERROR</comment>
        <translation>암호 업데이트 실패</translation>
    </message>
    <message>
        <source>Update Password</source>
        <translation>암호 업데이트</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Sending request, please wait...</source>
        <translation>요청을 보내는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Password update failed. Please check your network connection.</source>
        <comment>ERROR</comment>
        <translation>암호를 업데이트하지 못했습니다. 네트워크 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>암호를 잊으셨습니까?</translation>
    </message>
</context>
<context>
    <name>Dialogs::SimpleCredentialsDialog</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>Dialogs::TeamTelephonyCloseDialog</name>
    <message>
        <source>By closing this window, you will no longer be able to receive team call status updates. To open the window again, go to %1 &gt; Team Telephony.

Are you sure you want to close the window?</source>
        <translation>이 창을 닫으면 팀 통화 상태 업데이트를 더 이상 받을 수 없습니다. 창을 다시 열려면 %1 &gt; 팀 전화로 이동하십시오.

창을 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
</context>
<context>
    <name>ErrorInfo</name>
    <message>
        <source>More</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>Click to close this notification</source>
        <translation>이 알림을 닫으려면 클릭하십시오</translation>
    </message>
</context>
<context>
    <name>FileTransferDelegate</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>폴더에 표시</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>파일을 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>%1 (guest) requests to join your room.</source>
        <translation>%1(게스트)님이 회의실 참가를 요청합니다.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거부</translation>
    </message>
</context>
<context>
    <name>HistorySelection</name>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>지난주</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>지난달</translation>
    </message>
    <message>
        <source>All History</source>
        <translation>전체 기록</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>기록 삭제</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>No history yet</source>
        <translation>아직 기록이 없습니다</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>보기</translation>
    </message>
</context>
<context>
    <name>HubPane</name>
    <message>
        <source>The hub is not available while the connection to the service is restored.</source>
        <translation>서비스 연결이 복원되는 동안에는 허브를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The hub could not be loaded.</source>
        <translation>허브를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>InfoMessageDelegate</name>
    <message>
        <source>Read more...</source>
        <translation>자세히 읽기...</translation>
    </message>
</context>
<context>
    <name>LeftPane</name>
    <message>
        <source>My Room</source>
        <translation>내 회의실</translation>
    </message>
    <message>
        <source>Call Settings</source>
        <translation>통화 설정</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>채팅방</translation>
    </message>
</context>
<context>
    <name>LocationPublishDialog</name>
    <message>
        <source>My Location</source>
        <translation>내 위치</translation>
    </message>
    <message>
        <source>Your location is automatically determined when a location change is detected. You can choose to publish the automatically determined location or manually set the location description and time zone.</source>
        <translation>위치 변경이 감지되면 위치가 자동으로 결정됩니다. 자동으로 결정된 위치를 게시하거나 위치 설명과 표준 시간대를 직접 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Use auto location</source>
        <translation>자동 위치 사용</translation>
    </message>
    <message>
        <source>Use manual location</source>
        <translation>수동 위치 사용</translation>
    </message>
    <message>
        <source>Set Location</source>
        <translation>위치 설정</translation>
    </message>
    <message>
        <source>Adjust for Daylight Savings Time (DST)</source>
        <translation>일광 절약 시간(DST) 자동 조정</translation>
    </message>
    <message>
        <source>Always ask before publishing new location information</source>
        <translation>새 위치 정보를 게시하기 전에 항상 확인</translation>
    </message>
    <message>
        <source>Publish Location</source>
        <translation>위치 게시</translation>
    </message>
    <message>
        <source>No Location</source>
        <translation>위치 없음</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Checking the network…</source>
        <translation>네트워크 확인 중…</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>로그인하는 중…</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>로그인됨</translation>
    </message>
    <message>
        <source>Signing out…</source>
        <translation>로그아웃하는 중…</translation>
    </message>
    <message>
        <source>Sign in to your account</source>
        <translation>계정에 로그인</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>서버 주소</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>암호 저장</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>자동으로 로그인</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>암호를 잊으셨습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>로그아웃</translation>
    </message>
</context>
<context>
    <name>LogsUploaderDialog</name>
    <message>
        <source>Log upload is in progress.</source>
        <translation>로그를 업로드하는 중입니다.</translation>
    </message>
    <message>
        <source>Logs successfully uploaded.</source>
        <translation>로그를 업로드했습니다.</translation>
    </message>
    <message>
        <source>Log upload failed.</source>
        <translation>로그를 업로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Upload logs</source>
        <translation>로그 업로드</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Describe the problem:</source>
        <translation>문제를 설명하십시오:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Search or dial</source>
        <translation>검색 또는 전화 걸기</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>통화 기록</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>채팅 기록</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>%1에게 전화 걸기</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>디렉터리</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>채팅방</translation>
    </message>
    <message>
        <source>Web Links</source>
        <translation>웹 링크</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>You have no rooms.</source>
        <translation>채팅방이 없습니다.</translation>
    </message>
    <message>
        <source>The hub is not available.</source>
        <translation>허브를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>검색 지우기</translation>
    </message>
</context>
<context>
    <name>MediaEngineConfigurator</name>
    <message>
        <source>My Recording Files</source>
        <translation>내 녹음 파일</translation>
    </message>
</context>
<context>
    <name>MessageInput</name>
    <message>
        <source>Type a message</source>
        <translation>메시지 입력</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>%1 says: %2</source>
        <translation>%1님의 말: %2</translation>
    </message>
    <message>
        <source>You said: %1</source>
        <translation>내가 한 말: %1</translation>
    </message>
    <message>
        <source>%1 sends you the file %2</source>
        <translation>%1님이 파일 %2을(를) 보냈습니다</translation>
    </message>
    <message>
        <source>Smileys</source>
        <translation>이모티콘</translation>
    </message>
</context>
<context>
    <name>ModeInput</name>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>Models::Chat::ChatInfoModel</name>
    <message>
        <source>In chat: %1</source>
        <translation>채팅 중: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 joined chat. %2</source>
        <translation>%1님이 채팅에 참가했습니다. %2</translation>
    </message>
    <message>
        <source>%1 requested to join your room, and was declined. %2</source>
        <translation>%1님이 회의실 참가를 요청했으나 거부되었습니다. %2</translation>
    </message>
    <message>
        <source>%1 left the room. %2</source>
        <translation>%1님이 나갔습니다. %2</translation>
    </message>
    <message>
        <source>%1 was dismissed. %2</source>
        <translation>%1님이 퇴장당했습니다. %2</translation>
    </message>
    <message>
        <source>%1 left chat. %2</source>
        <translation>%1님이 채팅에서 나갔습니다. %2</translation>
    </message>
    <message>
        <source>%1 is requesting to join your room. %2</source>
        <translation>%1님이 회의실 참가를 요청하고 있습니다. %2</translation>
    </message>
    <message>
        <source>%1 joined your room. %2</source>
        <translation>%1님이 회의실에 참가했습니다. %2</translation>
    </message>
    <message>
        <source>Your sharing was stopped.</source>
        <translation>공유가 중지되었습니다.</translation>
    </message>
    <message>
        <source>%1 stopped sharing. %2</source>
        <translation>%1님이 공유를 중지했습니다. %2</translation>
    </message>
    <message>
        <source>%1 started sharing. %2</source>
        <translation>%1님이 공유를 시작했습니다. %2</translation>
    </message>
    <message>
        <source>Drag and drop contacts from the contact list to add them as participants to this chat.</source>
        <translation>연락처 목록에서 연락처를 끌어다 놓으면 이 채팅에 참가자로 추가할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>Models::Chat::MessageModel</name>
    <message>
        <source>Me</source>
        <translation>나</translation>
    </message>
    <message>
        <source>Received file %1 appears to be corrupted.</source>
        <comment>WARNING</comment>
        <translation>받은 파일 %1이(가) 손상된 것 같습니다.</translation>
    </message>
    <message>
        <source>%1 tried to send a type of file that you are not allowed to receive.</source>
        <comment>ERROR</comment>
        <translation>%1님이 받을 수 없는 형식의 파일을 보내려고 했습니다.</translation>
    </message>
    <message>
        <source>You tried to send a file %1 that is being used by someone else.</source>
        <comment>ERROR</comment>
        <translation>다른 사람이 사용 중인 파일 %1을(를) 보내려고 했습니다.</translation>
    </message>
    <message>
        <source>Type of selected file(s) is not allowed to be sent.</source>
        <translation>선택한 파일 형식은 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 is typing...</source>
        <translation>%1님이 입력하는 중...</translation>
    </message>
    <message>
        <source>%1 are typing...</source>
        <translation>%1님이 입력하는 중...</translation>
    </message>
    <message>
        <source>Unable to Open File</source>
        <translation>파일을 열 수 없음</translation>
    </message>
    <message>
        <source>No program on this computer opens files of this type:

%1

Show it in its folder to open it with another program.</source>
        <translation>이 컴퓨터에는 이 유형의 파일을 여는 프로그램이 없습니다:

%1

폴더에 표시하여 다른 프로그램으로 여십시오.</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>폴더에 표시</translation>
    </message>
    <message>
        <source>The file %1 is larger than the service accepts and was not sent.</source>
        <comment>ERROR</comment>
        <translation>파일 %1이(가) 서비스에서 허용하는 크기보다 커서 보내지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>Models::ConfRoomErrorInfoModel</name>
    <message>
        <source>All network-based features are unavailable. Check your network connection. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>네트워크 기반 기능을 모두 사용할 수 없습니다. 네트워크 연결을 확인하십시오. 문제가 계속되면 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Calls are currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>현재 통화를 사용할 수 없습니다. 문제가 계속되면 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Chat is currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>현재 채팅을 사용할 수 없습니다. 문제가 계속되면 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Calls and chat are currently unavailable. If the problem persists, contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>현재 통화와 채팅을 사용할 수 없습니다. 문제가 계속되면 관리자에게 문의하십시오.</translation>
    </message>
</context>
<context>
    <name>Models::ErrorInfoModel</name>
    <message>
        <source>Please contact your service provider</source>
        <comment>ERROR DESCRIPTION Please contact your service provider</comment>
        <translation>서비스 공급자에게 문의하십시오</translation>
    </message>
    <message>
        <source>You can update your credentials from the %1</source>
        <comment>ERROR DESCRIPTION You can update your credentials from the %1</comment>
        <translation>%1에서 자격 증명을 업데이트할 수 있습니다</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>ERROR DESCRIPTION Options</comment>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Network connection lost</source>
        <comment>ERROR TITLE for All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>네트워크 연결 끊김</translation>
    </message>
    <message>
        <source>All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION All network based features are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>네트워크 기반 기능을 모두 사용할 수 없습니다. 네트워크 연결을 확인하십시오. 문제가 계속되면 서비스 공급자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Calls unavailable</source>
        <comment>ERROR TITLE for Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</comment>
        <translation>통화를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Calling is unavailable. Please check your network connection to ensure that your system allows calls (SIP). If the problem persists contact your service provider.</comment>
        <translation>통화를 사용할 수 없습니다. 네트워크 연결을 확인하여 시스템에서 통화(SIP)가 허용되는지 확인하십시오. 문제가 계속되면 서비스 공급자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Chat unavailable</source>
        <comment>ERROR TITLE for Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</comment>
        <translation>채팅을 사용할 수 없음</translation>
    </message>
    <message>
        <source>Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Chat is unavailable. Please check your network connection to ensure that your system allows messaging (XMPP). If the problem persists contact your service provider.</comment>
        <translation>채팅을 사용할 수 없습니다. 네트워크 연결을 확인하여 시스템에서 메시징(XMPP)이 허용되는지 확인하십시오. 문제가 계속되면 서비스 공급자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Some events are unavailable</source>
        <comment>ERROR TITLE for Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>일부 이벤트를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Call settings and calling from phone are unavailable. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>통화 설정 및 전화에서 걸기를 사용할 수 없습니다. 네트워크 연결을 확인하십시오. 문제가 계속되면 서비스 공급자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Call from phone unavailable</source>
        <comment>ERROR TITLE for Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</comment>
        <translation>전화에서 걸기를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Calling from phone is unavailable. Please check your network connection and ensure that your account is properly provisioned. If the problem persists contact your service provider.</comment>
        <translation>전화에서 걸기를 사용할 수 없습니다. 네트워크 연결을 확인하고 계정이 올바르게 프로비저닝되었는지 확인하십시오. 문제가 계속되면 서비스 공급자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Error retrieving history</source>
        <comment>ERROR TITLE for Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>기록 검색 오류</translation>
    </message>
    <message>
        <source>Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</source>
        <comment>ERROR DESCRIPTION Unable to retrieve updated call logs. Please check your network connection. If the problem persists contact your service provider.</comment>
        <translation>업데이트된 통화 기록을 가져올 수 없습니다. 네트워크 연결을 확인하십시오. 문제가 계속되면 서비스 공급자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Corporate directory credential error</source>
        <comment>ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>회사 디렉터리 자격 증명 오류</translation>
    </message>
    <message>
        <source>Your LDAP credentials seem to be unavailable or invalid. %1.</source>
        <comment>ERROR DESCRIPTION Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>LDAP 자격 증명을 사용할 수 없거나 잘못된 것 같습니다. %1.</translation>
    </message>
    <message>
        <source>Emergency calls unavailable</source>
        <comment>ERROR TITLE for Emergency calls are not supported. Please use another phone.</comment>
        <translation>긴급 통화를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Emergency calls are not supported. Please use another phone.</source>
        <comment>ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.</comment>
        <translation>긴급 통화가 지원되지 않습니다. 다른 전화를 사용하십시오.</translation>
    </message>
    <message>
        <source>Contact list version mismatch</source>
        <comment>ERROR TITLE for Contact list version mismatch - contact list is read only.</comment>
        <translation>연락처 목록 버전 불일치</translation>
    </message>
    <message>
        <source>Contact list version mismatch - contact list is read only.</source>
        <comment>ERROR DESCRIPTION Contact list version mismatch - contact list is read only.</comment>
        <translation>연락처 목록 버전이 일치하지 않습니다. 연락처 목록은 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>No new communications allowed</source>
        <comment>ERROR TITLE for The maximum amount of communication windows has been reached. Please close some to open new ones.</comment>
        <translation>새 커뮤니케이션을 시작할 수 없음</translation>
    </message>
    <message>
        <source>The maximum amount of communication windows has been reached. Please close some to open new ones.</source>
        <comment>ERROR DESCRIPTION The maximum amount of communication windows has been reached. Please close some to open new ones.</comment>
        <translation>커뮤니케이션 창의 최대 개수에 도달했습니다. 새 창을 열려면 일부 창을 닫으십시오.</translation>
    </message>
    <message>
        <source>Password expires soon</source>
        <comment>WARNING</comment>
        <translation>암호가 곧 만료됨</translation>
    </message>
    <message>
        <source>Password has expired</source>
        <comment>WARNING</comment>
        <translation>암호가 만료됨</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP) Error</source>
        <comment>ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.</comment>
        <translation>회사 디렉터리(LDAP) 오류</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP) Error</source>
        <comment>ERROR TITLE LDAP Network error</comment>
        <translation>회사 디렉터리(LDAP) 오류</translation>
    </message>
    <message>
        <source>Can not connect to LDAP server.</source>
        <comment>ERROR DESCRIPTION Can not connect to LDAP server.</comment>
        <translation>LDAP 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Outlook not detected</source>
        <comment>ERROR TITLE for There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</comment>
        <translation>Outlook이 감지되지 않음</translation>
    </message>
    <message>
        <source>There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</source>
        <comment>ERROR DESCRIPTION There was an error locating Microsoft Outlook on your system. If you have Outlook installed, please exit and restart your client. If you do not have Outlook installed, you can disable Outlook features via %1.</comment>
        <translation>시스템에서 Microsoft Outlook을 찾는 중에 오류가 발생했습니다. Outlook이 설치되어 있으면 클라이언트를 종료했다가 다시 시작하십시오. Outlook이 설치되어 있지 않으면 %1에서 Outlook 기능을 사용하지 않도록 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Outlook Plugin Error</source>
        <comment>ERROR TITLE for outlook plugin error</comment>
        <translation>Outlook 플러그 인 오류</translation>
    </message>
    <message>
        <source>There is a setup error in outlook plugin. Please re-install outlook plugin.</source>
        <comment>ERROR DESCRIPTION a help tip for resolving outlook plugin error</comment>
        <translation>Outlook 플러그 인에 설치 오류가 있습니다. Outlook 플러그 인을 다시 설치하십시오.</translation>
    </message>
    <message>
        <source>Chat from %1 closed unread: too many communications</source>
        <comment>ERROR TITLE for a chat the session limit closed</comment>
        <translation>%1님의 채팅이 읽지 않은 상태로 닫혔습니다: 커뮤니케이션이 너무 많습니다</translation>
    </message>
    <message numerus="yes">
        <source>Chats from %1 and %n other(s) closed unread: too many communications</source>
        <comment>ERROR TITLE for chats the session limit closed</comment>
        <translation>
            <numerusform>%1님 외 %n명의 채팅이 읽지 않은 상태로 닫혔습니다: 커뮤니케이션이 너무 많습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>The maximum amount of communication windows has been reached, so these chats were closed before you read them. Their messages are kept: open the chat from Chat History once you have closed a communication window.

%1</source>
        <comment>ERROR DESCRIPTION for chats the session limit closed</comment>
        <translation>커뮤니케이션 창의 최대 개수에 도달하여 이 채팅들이 읽기 전에 닫혔습니다. 메시지는 보존되어 있습니다. 커뮤니케이션 창을 닫은 후 [채팅 기록]에서 채팅을 여십시오.

%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 more messages from %n people were not kept.</source>
        <comment>ERROR DESCRIPTION for held messages of closed chats that were dropped</comment>
        <translation>
            <numerusform>%n명이 보낸 메시지 %1개는 보관되지 않았습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::LeftPaneButtonsModel</name>
    <message>
        <source>Contacts</source>
        <translation>연락처</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>채팅 기록</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>통화 기록</translation>
    </message>
    <message>
        <source>Dialpad</source>
        <translation>다이얼 패드</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>디렉터리</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
</context>
<context>
    <name>Models::TimeLineTabsModel</name>
    <message>
        <source>Calls</source>
        <translation>통화</translation>
    </message>
    <message>
        <source>VoiceMail</source>
        <translation>음성 메일</translation>
    </message>
</context>
<context>
    <name>Orq::Actions::Provider</name>
    <message>
        <source>Start Communication</source>
        <translation>커뮤니케이션 시작</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>전화 걸기</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>영상 통화</translation>
    </message>
    <message>
        <source>Call from Desk Phone</source>
        <translation>데스크폰에서 걸기</translation>
    </message>
    <message>
        <source>Share Desktop</source>
        <translation>바탕 화면 공유</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>회의실 참가</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>내 회의실에 초대</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>전자 메일 보내기</translation>
    </message>
    <message>
        <source>View Hub</source>
        <translation>허브 보기</translation>
    </message>
    <message>
        <source>Hide Hub</source>
        <translation>허브 숨기기</translation>
    </message>
    <message>
        <source>Copy Phone Number</source>
        <translation>전화 번호 복사</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>즐겨찾기에서 제거</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>프로필 보기</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>프로필 편집</translation>
    </message>
    <message>
        <source>Add Contact</source>
        <translation>연락처 추가</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>구독</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>구독 취소</translation>
    </message>
    <message>
        <source>Remove Contact</source>
        <translation>연락처 제거</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>파크</translation>
    </message>
    <message>
        <source>Send File</source>
        <translation>파일 보내기</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>URL 열기</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>새 연락처</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>파크된 통화 가져오기</translation>
    </message>
    <message>
        <source>Retrieve Parked Call on Phone</source>
        <translation>전화에서 파크된 통화 가져오기</translation>
    </message>
    <message>
        <source>Pull Call</source>
        <translation>통화 가져오기</translation>
    </message>
    <message>
        <source>Test Call</source>
        <translation>테스트 통화</translation>
    </message>
    <message>
        <source>Copy Guest Join Link</source>
        <translation>게스트 참가 링크 복사</translation>
    </message>
    <message>
        <source>Reset Guest Join Link</source>
        <translation>게스트 참가 링크 다시 설정</translation>
    </message>
    <message>
        <source>Call Center</source>
        <translation>콜 센터</translation>
    </message>
    <message>
        <source>Answer Call from Phone</source>
        <translation>전화로 받기</translation>
    </message>
    <message>
        <source>Join Hangout</source>
        <translation>행아웃 참가</translation>
    </message>
    <message>
        <source>End All Calls</source>
        <translation>모든 통화 종료</translation>
    </message>
    <message>
        <source>End All Chats</source>
        <translation>모든 채팅 종료</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>전환</translation>
    </message>
</context>
<context>
    <name>Orq::MediaEngine::WebRTC::CallDebugInfo</name>
    <message>
        <source>No call</source>
        <translation>통화 없음</translation>
    </message>
    <message>
        <source>The call has ended</source>
        <translation>통화가 종료되었습니다</translation>
    </message>
</context>
<context>
    <name>Orq::Models::Groups</name>
    <message>
        <source>Other Contacts</source>
        <translation>기타 연락처</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
</context>
<context>
    <name>Orq::Services::CalendarManager</name>
    <message>
        <source>Weekly planning</source>
        <translation>주간 계획</translation>
    </message>
    <message>
        <source>Harbour room (2nd floor)</source>
        <translation>하버 회의실(2층)</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>디자인 검토</translation>
    </message>
    <message>
        <source>Customer call</source>
        <translation>고객 통화</translation>
    </message>
    <message>
        <source>No Exchange server was found for %1.</source>
        <translation>%1에 대한 Exchange 서버를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The Exchange server refused the user name or password.</source>
        <translation>Exchange 서버에서 사용자 이름 또는 암호를 거부했습니다.</translation>
    </message>
    <message>
        <source>The calendar account %1 no longer accepts the room&apos;s sign-in.</source>
        <translation>일정 계정 %1에서 더 이상 회의실의 로그인을 허용하지 않습니다.</translation>
    </message>
    <message>
        <source>Summit room (5th floor)</source>
        <translation>서밋 회의실(5층)</translation>
    </message>
    <message>
        <source>Board room</source>
        <translation>이사회실</translation>
    </message>
</context>
<context>
    <name>Orq::Simulation::AddressVerification</name>
    <message>
        <source>Enter the street and house number.</source>
        <translation>도로명과 건물 번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>The street address needs a house number.</source>
        <translation>도로명 주소에 건물 번호가 있어야 합니다.</translation>
    </message>
    <message>
        <source>Enter the city.</source>
        <translation>시/군/구를 입력하십시오.</translation>
    </message>
    <message>
        <source>The postcode must have five digits.</source>
        <translation>우편 번호는 5자리여야 합니다.</translation>
    </message>
    <message>
        <source>Your emergency address has been verified. You can return to the softphone.</source>
        <translation>긴급 주소가 확인되었습니다. 소프트폰으로 돌아갈 수 있습니다.</translation>
    </message>
    <message>
        <source>The verification has ended.</source>
        <translation>확인이 종료되었습니다.</translation>
    </message>
    <message>
        <source>The address could not be verified: %1</source>
        <translation>주소를 확인할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Street and house number</source>
        <translation>도로명 및 건물 번호</translation>
    </message>
    <message>
        <source>City</source>
        <translation>시/군/구</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>우편 번호</translation>
    </message>
    <message>
        <source>Verify address</source>
        <translation>주소 확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Emergency Address</source>
        <translation>긴급 주소</translation>
    </message>
</context>
<context>
    <name>OwnContactHeader</name>
    <message>
        <source>My Location</source>
        <translation>내 위치</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>연결 없음</translation>
    </message>
</context>
<context>
    <name>ParticipantList</name>
    <message>
        <source>You</source>
        <translation>나</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Joining...</source>
        <translation>참가하는 중...</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>음소거됨</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>말하는 중</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>소유자</translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation>진행자</translation>
    </message>
</context>
<context>
    <name>PresenceChooser</name>
    <message>
        <source>Type a status message</source>
        <translation>상태 메시지 입력</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <source>The following users want to share availability information with you:</source>
        <translation>다음 사용자가 사용자님과 상태 정보를 공유하려고 합니다:</translation>
    </message>
    <message>
        <source>The following user wants to share availability information with you:</source>
        <translation>다음 사용자가 사용자님과 상태 정보를 공유하려고 합니다:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거부</translation>
    </message>
</context>
<context>
    <name>Providers::DefaultCallActionProvider</name>
    <message>
        <source>Call</source>
        <translation>전화 걸기</translation>
    </message>
    <message>
        <source>Call from Phone</source>
        <translation>전화에서 걸기</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>영상 통화</translation>
    </message>
    <message>
        <source>Dialing Service</source>
        <translation>전화 걸기 서비스</translation>
    </message>
</context>
<context>
    <name>Providers::Factory</name>
    <message>
        <source>Error</source>
        <comment>ERROR TITLE for GENERIC ERROR when adding participants to group communication and exceeding maximum limit.</comment>
        <translation>오류</translation>
    </message>
    <message>
        <source>Initiating group communication failed. You cannot select more than %1 contacts to start a group communication with. Check your selection and try again.</source>
        <translation>그룹 커뮤니케이션을 시작하지 못했습니다. 그룹 커뮤니케이션을 시작할 연락처는 %1명까지 선택할 수 있습니다. 선택 항목을 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Failed to add contacts to the communication. You cannot add any more contacts to your group communication.</source>
        <translation>커뮤니케이션에 연락처를 추가하지 못했습니다. 그룹 커뮤니케이션에 연락처를 더 이상 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to add contacts to the communication. You cannot add more than %1 contacts to your group communication. Check your selection and try again.</source>
        <translation>커뮤니케이션에 연락처를 추가하지 못했습니다. 그룹 커뮤니케이션에는 연락처를 %1명까지 추가할 수 있습니다. 선택 항목을 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Confirm Share</source>
        <translation>공유 확인</translation>
    </message>
    <message>
        <source>You have selected to start multiple shares. By selecting Yes you will stream your desktop in multiple communications. Note that ending one sharing session will not end all sharing session. Each session needs to be closed individually.</source>
        <translation>여러 공유를 시작하도록 선택했습니다. [예]를 선택하면 여러 커뮤니케이션에서 데스크톱이 스트리밍됩니다. 공유 세션 하나를 종료해도 모든 공유 세션이 종료되지는 않습니다. 각 세션을 따로 닫아야 합니다.</translation>
    </message>
    <message>
        <source>Confirm Call</source>
        <translation>통화 확인</translation>
    </message>
    <message>
        <source>Starting a call will put ongoing call on hold. Continue?</source>
        <translation>통화를 시작하면 진행 중인 통화가 보류됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Contact Already Exists</source>
        <translation>이미 있는 연락처</translation>
    </message>
    <message>
        <source>This person is already in your contact list under display name %1</source>
        <translation>이 사람은 이미 연락처 목록에 표시 이름 %1(으)로 있습니다</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>연락처 목록에서 %1을(를) 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 group from your list?</source>
        <translation>목록에서 %1 그룹을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>그룹 제거</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Outlook integration</source>
        <translation>Outlook 통합</translation>
    </message>
    <message>
        <source>If you have Outlook installed on your computer, you can allow the client to search your Outlook contacts and observe calendar events. To do this you need to allow %1 to access the information in Outlook.

You can change these settings later through the Extensions section in %2.
Allow? </source>
        <translation>컴퓨터에 Outlook이 설치되어 있으면 클라이언트가 Outlook 연락처를 검색하고 일정 이벤트를 확인하도록 허용할 수 있습니다. 이렇게 하려면 %1이(가) Outlook의 정보에 액세스하도록 허용해야 합니다.

이 설정은 나중에 %2의 [확장] 섹션에서 변경할 수 있습니다.
허용하시겠습니까? </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
</context>
<context>
    <name>Providers::MenuActionProvider</name>
    <message>
        <source>&amp;About %1</source>
        <comment>In File/ and application_name/ menus, %1 is the application name</comment>
        <translation>%1 정보(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>옵션(&amp;O)...</translation>
    </message>
    <message>
        <source>Call Ce&amp;nter</source>
        <comment>In Window/ menu</comment>
        <translation>콜 센터(&amp;N)</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <comment>In Calls/ menu</comment>
        <translation>수신 전화</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <comment>In Calls/ menu</comment>
        <translation>발신 전화</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>응용 프로그램 열기</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>새 연락처</translation>
    </message>
    <message>
        <source>With %1</source>
        <comment>In ../Retrieve Parked Call/ menu, %1 is the application name</comment>
        <translation>%1(으)로 가져오기</translation>
    </message>
    <message>
        <source>&amp;Retrieve Parked Call</source>
        <comment>In Calls/ menu</comment>
        <translation>파크된 통화 가져오기(&amp;R)</translation>
    </message>
    <message>
        <source>With Phone</source>
        <comment>In ../Retrieve Parked Call/ menu</comment>
        <translation>전화로 가져오기</translation>
    </message>
    <message>
        <source>&amp;Pull Call</source>
        <comment>In Calls/ menu</comment>
        <translation>통화 가져오기(&amp;P)</translation>
    </message>
    <message>
        <source>Sort by First Name</source>
        <comment>In Contacts/ menu</comment>
        <translation>이름순 정렬</translation>
    </message>
    <message>
        <source>Sort by Last Name</source>
        <comment>In Contacts/ menu</comment>
        <translation>성순 정렬</translation>
    </message>
    <message>
        <source>Show Offline Contacts</source>
        <comment>In Contacts/ menu</comment>
        <translation>오프라인 연락처 표시</translation>
    </message>
    <message>
        <source>Show Profile Photos</source>
        <comment>In Contacts/ menu</comment>
        <translation>프로필 사진 표시</translation>
    </message>
    <message>
        <source>&amp;Sign Out</source>
        <translation>로그아웃(&amp;S)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>In Help/ menu</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Update Emergency Address</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>긴급 주소 업데이트</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>항상 위</translation>
    </message>
    <message>
        <source>Copy &amp;Guest Join Link</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>게스트 참가 링크 복사(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Reset Guest Join Link</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>게스트 참가 링크 다시 설정(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Test Call</source>
        <comment>In Calls/ menu</comment>
        <translation>테스트 통화(&amp;T)</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>파크된 통화 가져오기</translation>
    </message>
    <message>
        <source>Sort Contacts</source>
        <translation>연락처 정렬</translation>
    </message>
</context>
<context>
    <name>QML::About</name>
    <message>
        <source>Version: %1</source>
        <translation>버전: %1</translation>
    </message>
    <message>
        <source>version %1 build %2</source>
        <translation>버전 %1 빌드 %2</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
</context>
<context>
    <name>QML::BlfWindow</name>
    <message>
        <source>Team Telephony</source>
        <translation>팀 전화</translation>
    </message>
    <message>
        <source>%1 is calling to %2 </source>
        <translation>%1님이 %2에게 전화하는 중 </translation>
    </message>
</context>
<context>
    <name>QML::CallDebugWindowBase</name>
    <message>
        <source>Call Debug Info</source>
        <translation>통화 디버그 정보</translation>
    </message>
</context>
<context>
    <name>QML::CommunicationNotification</name>
    <message>
        <source>URL for more info is missing</source>
        <translation>추가 정보 URL이 없습니다</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>추가 정보</translation>
    </message>
    <message>
        <source>URL for more info is invalid</source>
        <translation>추가 정보 URL이 잘못되었습니다</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>A caller&apos;s name and the host of the address the call comes from</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>QML::ConferenceRoomAppWindow</name>
    <message>
        <source>Application is unable to connect to the server. Check your internet connection. If the problem persists please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>응용 프로그램이 서버에 연결할 수 없습니다. 인터넷 연결을 확인하십시오. 문제가 계속되면 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Unable to sign in because of an authentication issue. Please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>인증 문제로 로그인할 수 없습니다. 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Connection to server failed. Try again later. If the problem persists please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>서버에 연결하지 못했습니다. 나중에 다시 시도하십시오. 문제가 계속되면 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>This device is not properly registered. Please contact your system administrator.</source>
        <comment>ERROR</comment>
        <translation>이 장치가 올바르게 등록되지 않았습니다. 시스템 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Configuration error, please contact your administrator.</source>
        <comment>ERROR</comment>
        <translation>구성 오류입니다. 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Calling...</source>
        <translation>전화 거는 중...</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>수신 전화</translation>
    </message>
    <message>
        <source>Ringing...</source>
        <translation>벨 울리는 중...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>보류 중</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>통화 종료됨</translation>
    </message>
    <message>
        <source>Conference PIN</source>
        <translation>회의 PIN</translation>
    </message>
    <message>
        <source>Conference ID</source>
        <translation>회의 ID</translation>
    </message>
    <message>
        <source>Participant PIN</source>
        <translation>참가자 PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>액세스 코드</translation>
    </message>
    <message>
        <source>Pass code</source>
        <translation>암호 코드</translation>
    </message>
    <message>
        <source>pc</source>
        <translation>pc</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>내 회의실</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>회의실</translation>
    </message>
</context>
<context>
    <name>QML::ConnectorNotification</name>
    <message>
        <source>New Add-ins</source>
        <translation>새 추가 기능</translation>
    </message>
</context>
<context>
    <name>QML::LoginWindow</name>
    <message>
        <source>Version: %1</source>
        <translation>버전: %1</translation>
    </message>
</context>
<context>
    <name>QML::LogsUploaderDialog</name>
    <message>
        <source>Upload logs</source>
        <translation>로그 업로드</translation>
    </message>
</context>
<context>
    <name>QML::MainWindow</name>
    <message>
        <source>My Contacts</source>
        <translation>내 연락처</translation>
    </message>
    <message>
        <source>Confirm your call</source>
        <translation>전화 걸기 확인</translation>
    </message>
    <message>
        <source>Do you want to call %1</source>
        <translation>%1에게 전화를 거시겠습니까?</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>전화 걸기</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>디렉터리</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected contacts from your contact list?</source>
        <translation>선택한 연락처를 연락처 목록에서 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>연락처 목록에서 %1을(를) 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this message?</source>
        <translation>이 메시지를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these messages?</source>
        <translation>이 메시지들을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Contact Already Exists</source>
        <translation>이미 있는 연락처</translation>
    </message>
    <message>
        <source>This person is already in your contact list under display name %1</source>
        <translation>이 사람은 이미 연락처 목록에 표시 이름 %1(으)로 있습니다</translation>
    </message>
    <message>
        <source>You are offline: calls can be placed again once the phone line is back.</source>
        <translation>오프라인 상태입니다. 전화 회선이 복구되면 다시 전화를 걸 수 있습니다.</translation>
    </message>
    <message>
        <source>The call waits in park at your extension: Calls › Retrieve Parked Call takes it back.</source>
        <translation>통화가 내 내선에 파크되어 있습니다. 통화 › 파크된 통화 가져오기로 다시 가져올 수 있습니다.</translation>
    </message>
    <message>
        <source>The call waits in park at %1: dial %2 to take it back.</source>
        <translation>통화가 %1에 파크되어 있습니다. %2을(를) 누르면 다시 가져올 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>QML::PresenceRequestDialog</name>
    <message>
        <source>Availability Request</source>
        <translation>상태 정보 요청</translation>
    </message>
</context>
<context>
    <name>QML::QmlHelper</name>
    <message>
        <source>%1 %2</source>
        <comment>Date and time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>번호 표시 불가</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>발신 번호 비공개</translation>
    </message>
    <message>
        <source>Work:</source>
        <translation>회사:</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>휴대폰:</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>집:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>내선:</translation>
    </message>
    <message>
        <source>Conference:</source>
        <translation>회의:</translation>
    </message>
    <message>
        <source>My Contacts</source>
        <translation>내 연락처</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>팩스</translation>
    </message>
</context>
<context>
    <name>QML::SessionDebugWindow</name>
    <message>
        <source>Session Debug</source>
        <translation>세션 디버그</translation>
    </message>
</context>
<context>
    <name>QML::ShareControlPanel</name>
    <message>
        <source>Share Controls</source>
        <translation>공유 컨트롤</translation>
    </message>
</context>
<context>
    <name>QML::StyleView</name>
    <message>
        <source>Style view</source>
        <translation>스타일 보기</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>쉼표로 구분된 값(*.csv)</translation>
    </message>
</context>
<context>
    <name>QML::XmppDebugConsole</name>
    <message>
        <source>Don&apos;t show private storage stanzas</source>
        <translation>private storage 스탠자 표시 안 함</translation>
    </message>
    <message>
        <source>Dropped private-storage stanza.</source>
        <translation>private-storage 스탠자를 버렸습니다.</translation>
    </message>
    <message>
        <source>Don&apos;t show vcard stanzas</source>
        <translation>vcard 스탠자 표시 안 함</translation>
    </message>
    <message>
        <source>Dropped vcard stanza.</source>
        <translation>vcard 스탠자를 버렸습니다.</translation>
    </message>
    <message>
        <source>Don&apos;t show disco-info stanzas</source>
        <translation>disco-info 스탠자 표시 안 함</translation>
    </message>
    <message>
        <source>Dropped disco#info &amp; disco#items stanzas.</source>
        <translation>disco#info &amp; disco#items 스탠자를 버렸습니다.</translation>
    </message>
    <message>
        <source>Don&apos;t show pubsub stanzas</source>
        <translation>pubsub 스탠자 표시 안 함</translation>
    </message>
    <message>
        <source>Dropped pubsub stanza.</source>
        <translation>pubsub 스탠자를 버렸습니다.</translation>
    </message>
    <message>
        <source>No XMPP debug stream: traffic cannot be shown or injected.</source>
        <translation>XMPP 디버그 스트림이 없습니다: 트래픽을 표시하거나 주입할 수 없습니다.</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>스크립트 실행</translation>
    </message>
    <message>
        <source>Debug Console</source>
        <translation>디버그 콘솔</translation>
    </message>
</context>
<context>
    <name>QML::YrmShareSelector</name>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Corporate Directory</source>
        <translation>회사 디렉터리</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>디렉터리</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>성</translation>
    </message>
    <message>
        <source>Work Phone</source>
        <translation>회사 전화</translation>
    </message>
    <message>
        <source>Work Extension</source>
        <translation>회사 내선</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>휴대폰</translation>
    </message>
    <message>
        <source>Personal Phone</source>
        <translation>개인 전화</translation>
    </message>
    <message>
        <source>Street Address</source>
        <translation>도로명 주소</translation>
    </message>
    <message>
        <source>City</source>
        <translation>시/군/구</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>우편 번호</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>국가</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>전자 메일 주소</translation>
    </message>
    <message>
        <source>IM Address</source>
        <translation>메신저 주소</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>전화 접속 번호</translation>
    </message>
    <message>
        <source>Conference ID</source>
        <translation>회의 ID</translation>
    </message>
    <message>
        <source>Security PIN</source>
        <translation>보안 PIN</translation>
    </message>
    <message>
        <source>Web Address</source>
        <translation>웹 주소</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>직함</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>부서</translation>
    </message>
    <message>
        <source>First Name (Furigana)</source>
        <translation>이름(후리가나)</translation>
    </message>
    <message>
        <source>Last Name (Furigana)</source>
        <translation>성(후리가나)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>시/도</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Yahoo ID</source>
        <translation>Yahoo ID</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>호출기</translation>
    </message>
    <message>
        <source>Morvessant ID</source>
        <translation>Morvessant ID</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
</context>
<context>
    <name>RoomsView</name>
    <message>
        <source>Private Room</source>
        <translation>비공개 채팅방</translation>
    </message>
    <message>
        <source>Public Room</source>
        <translation>공개 채팅방</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>내 회의실</translation>
    </message>
    <message>
        <source>Your own meeting room</source>
        <translation>나만의 회의실</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <source>Sessions: </source>
        <translation>세션: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>유형: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>상태: </translation>
    </message>
    <message>
        <source>CurrentHost: </source>
        <translation>현재 호스트: </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
</context>
<context>
    <name>SettingsAnywhereLocation</name>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Add number</source>
        <translation>번호 추가</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>세부 정보 숨기기</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>세부 정보 표시</translation>
    </message>
    <message>
        <source>Set Description</source>
        <translation>설명 설정</translation>
    </message>
    <message>
        <source>Do not Divert Calls (e.g. Do not Forward)</source>
        <translation>통화 전환 안 함(예: 착신 전환 안 함)</translation>
    </message>
    <message>
        <source>Answer Confirmation</source>
        <translation>응답 확인</translation>
    </message>
    <message>
        <source>Call Control</source>
        <translation>통화 제어</translation>
    </message>
</context>
<context>
    <name>SettingsCallForwarding</name>
    <message>
        <source>Set number</source>
        <translation>번호 설정</translation>
    </message>
    <message>
        <source>Number of rings before forwarding</source>
        <translation>착신 전환 전 벨 울림 횟수</translation>
    </message>
</context>
<context>
    <name>SettingsCredentials</name>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
</context>
<context>
    <name>SettingsItemDelegate</name>
    <message>
        <source>Reset</source>
        <translation>다시 설정</translation>
    </message>
</context>
<context>
    <name>SettingsNumberField</name>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>SettingsProxySelection</name>
    <message>
        <source>No proxy</source>
        <translation>프록시 없음</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>시스템 프록시 사용</translation>
    </message>
    <message>
        <source>Use client proxy</source>
        <translation>클라이언트 프록시 사용</translation>
    </message>
    <message>
        <source>Web Proxy Server</source>
        <translation>웹 프록시 서버</translation>
    </message>
    <message>
        <source>Secure Web Proxy Server</source>
        <translation>보안 웹 프록시 서버</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
</context>
<context>
    <name>SettingsRingNumber</name>
    <message>
        <source>Set number</source>
        <translation>번호 설정</translation>
    </message>
    <message>
        <source>Answer confirmation required</source>
        <translation>응답 확인 필요</translation>
    </message>
</context>
<context>
    <name>ShareControlPanel</name>
    <message>
        <source>Sharing Paused</source>
        <translation>공유 일시 중지됨</translation>
    </message>
    <message>
        <source>Now Sharing</source>
        <translation>공유 중</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>준비하는 중...</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>받는 사람: %1</translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation>공유 일시 중지</translation>
    </message>
    <message>
        <source>Resume Sharing</source>
        <translation>공유 다시 시작</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>공유 중지</translation>
    </message>
    <message>
        <source>Switch Which App to Share</source>
        <translation>공유할 앱 전환</translation>
    </message>
    <message>
        <source>Hide Preview</source>
        <translation>미리 보기 숨기기</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>마이크 음소거 해제</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>마이크 음소거</translation>
    </message>
</context>
<context>
    <name>ShareSelectorTooltip</name>
    <message>
        <source>%1 cannot be shared because the application window is minimized, not compatible with application share or Aero is disabled on your Windows 7. Try to expand the application window, select display to share or enable Aero.</source>
        <translation>응용 프로그램 창이 최소화되어 있거나, 응용 프로그램 공유와 호환되지 않거나, Windows 7에서 Aero가 사용 중지되어 있어 %1을(를) 공유할 수 없습니다. 응용 프로그램 창을 펼치거나, 공유할 디스플레이를 선택하거나, Aero를 사용하도록 설정하십시오.</translation>
    </message>
    <message>
        <source>%1 cannot be shared because the application window is minimized or not compatible with application share. Try to expand the application window or select display to share.</source>
        <translation>응용 프로그램 창이 최소화되어 있거나 응용 프로그램 공유와 호환되지 않아 %1을(를) 공유할 수 없습니다. 응용 프로그램 창을 펼치거나 공유할 디스플레이를 선택하십시오.</translation>
    </message>
    <message>
        <source>Loading Preview</source>
        <translation>미리 보기 불러오는 중</translation>
    </message>
</context>
<context>
    <name>SingleInstanceNotice</name>
    <message>
        <source>%1 could not open its private channel for later starts. Links and a second start of the program will not reach this window while it runs. Restart %1 to try again.</source>
        <comment>ERROR DESCRIPTION the running program cannot receive links from later starts</comment>
        <translation>%1이(가) 이후 실행을 위한 전용 채널을 열 수 없습니다. 실행 중에는 링크나 프로그램의 두 번째 실행이 이 창에 전달되지 않습니다. 다시 시도하려면 %1을(를) 다시 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>StyleView</name>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>글꼴 이름</translation>
    </message>
    <message>
        <source>Randomize all</source>
        <translation>모두 무작위</translation>
    </message>
    <message>
        <source>Invert all</source>
        <translation>모두 반전</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>Utils::Actions::CommunicationsWindowMenuActions</name>
    <message>
        <source>End communications</source>
        <translation>커뮤니케이션 종료</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>통화 종료</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>내 회의실에 초대</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>마이크 음소거 해제</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>마이크 음소거</translation>
    </message>
    <message>
        <source>Un&amp;hold Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>보류 해제(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Hold Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>통화 보류(&amp;H)</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>통화 전환 대상</translation>
    </message>
    <message>
        <source>New</source>
        <comment>In ../Transfer To/ and ../Conference With/ menus</comment>
        <translation>새 대상</translation>
    </message>
    <message>
        <source>Conference with</source>
        <translation>회의 대상</translation>
    </message>
    <message>
        <source>Record Call</source>
        <translation>통화 녹음</translation>
    </message>
    <message>
        <source>&amp;Start Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>녹음 시작(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Pause Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>녹음 일시 중지(&amp;P)</translation>
    </message>
    <message>
        <source>R&amp;esume Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>녹음 다시 시작(&amp;E)</translation>
    </message>
    <message>
        <source>Stop &amp;Recording</source>
        <comment>In ../Call Recording/ menu</comment>
        <translation>녹음 중지(&amp;R)</translation>
    </message>
    <message>
        <source>Hide My Video</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>내 비디오 숨기기</translation>
    </message>
    <message>
        <source>Show My Video</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>내 비디오 표시</translation>
    </message>
    <message>
        <source>Delete Chat History</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>채팅 기록 삭제</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>채팅방 편집</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>창 표시</translation>
    </message>
    <message>
        <source>Show Tab</source>
        <translation>탭 표시</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>탭 닫기</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>창 숨기기</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>항상 위</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>추가 정보</translation>
    </message>
    <message>
        <source>End Chat</source>
        <translation>채팅 종료</translation>
    </message>
    <message>
        <source>Group Communications</source>
        <translation>그룹 커뮤니케이션</translation>
    </message>
    <message>
        <source>&amp;Park Call</source>
        <comment>In Communication/any_communication/ and Conversations/any_communication/ menus</comment>
        <translation>통화 파크(&amp;K)</translation>
    </message>
</context>
<context>
    <name>Utils::Actions::ParticipantMenuActions</name>
    <message>
        <source>Dismiss All</source>
        <translation>모두 퇴장시키기</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>퇴장시키기</translation>
    </message>
    <message>
        <source>Dismiss All from Chat and Share</source>
        <translation>채팅 및 공유에서 모두 퇴장시키기</translation>
    </message>
    <message>
        <source>Dismiss from Chat and Share</source>
        <translation>채팅 및 공유에서 퇴장시키기</translation>
    </message>
    <message>
        <source>Dismiss All from Chat</source>
        <translation>채팅에서 모두 퇴장시키기</translation>
    </message>
    <message>
        <source>Dismiss from Chat</source>
        <translation>채팅에서 퇴장시키기</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Mute All</source>
        <translation>모두 음소거</translation>
    </message>
    <message>
        <source>Unmute All</source>
        <translation>모두 음소거 해제</translation>
    </message>
    <message>
        <source>Private Chat</source>
        <translation>비공개 채팅</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>새 연락처</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>프로필 보기</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>프로필 편집</translation>
    </message>
    <message>
        <source>Copy My Room Invitation</source>
        <translation>내 회의실 초대 복사</translation>
    </message>
    <message>
        <source>Email My Room Invitation</source>
        <translation>내 회의실 초대 전자 메일 보내기</translation>
    </message>
    <message>
        <source>Allow Participant Share</source>
        <translation>참가자 공유 허용</translation>
    </message>
    <message>
        <source>Unlock Audio Conference</source>
        <translation>오디오 회의 잠금 해제</translation>
    </message>
    <message>
        <source>Lock Audio Conference</source>
        <translation>오디오 회의 잠금</translation>
    </message>
    <message>
        <source>Promote to Moderator</source>
        <translation>진행자로 지정</translation>
    </message>
    <message>
        <source>Demote from Moderator</source>
        <translation>진행자에서 해제</translation>
    </message>
    <message>
        <source>Private Group Chat</source>
        <translation>비공개 그룹 채팅</translation>
    </message>
    <message>
        <source>Configure My Room</source>
        <translation>내 회의실 구성</translation>
    </message>
</context>
<context>
    <name>Utils::ActionsHelper</name>
    <message>
        <source>Answer Call</source>
        <translation>전화 받기</translation>
    </message>
    <message>
        <source>Answer Call from Phone</source>
        <translation>전화로 받기</translation>
    </message>
    <message>
        <source>Add Chat</source>
        <translation>채팅 추가</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Hang Up</source>
        <translation>전화 끊기</translation>
    </message>
    <message>
        <source>Add Call</source>
        <translation>통화 추가</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>전화 걸기</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>비디오 제거</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>비디오 추가</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>영상 통화</translation>
    </message>
    <message>
        <source>Add Call from Phone</source>
        <translation>전화에서 통화 추가</translation>
    </message>
    <message>
        <source>Call from Phone</source>
        <translation>전화에서 걸기</translation>
    </message>
    <message>
        <source>End Sharing</source>
        <translation>공유 종료</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>공유 시작</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>회의실 참가</translation>
    </message>
    <message>
        <source>Invite to My Room</source>
        <translation>내 회의실에 초대</translation>
    </message>
    <message>
        <source>Join Hangout</source>
        <translation>행아웃 참가</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>전자 메일</translation>
    </message>
    <message>
        <source>View %1</source>
        <translation>%1 보기</translation>
    </message>
    <message>
        <source>Copy Phone Number</source>
        <translation>전화 번호 복사</translation>
    </message>
    <message>
        <source>Set as Favorite</source>
        <translation>즐겨찾기로 설정</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>즐겨찾기에서 제거</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>프로필 보기</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>프로필 편집</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>새 연락처</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>구독</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>구독 취소</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>연락처 삭제</translation>
    </message>
    <message>
        <source>End All Calls</source>
        <translation>모든 통화 종료</translation>
    </message>
    <message>
        <source>End All Chats</source>
        <translation>모든 채팅 종료</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>%1Work</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1회사</translation>
    </message>
    <message>
        <source>%1Mobile</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1휴대폰</translation>
    </message>
    <message>
        <source>%1Personal</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1개인</translation>
    </message>
    <message>
        <source>%1Extension</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1내선</translation>
    </message>
    <message>
        <source>%1Conference</source>
        <comment>%1 is the hotkey location</comment>
        <translation>%1회의</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 편집</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Move First</source>
        <translation>맨 처음으로 이동</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>맨 끝으로 이동</translation>
    </message>
</context>
<context>
    <name>Utils::ActiveCommsDragDropHandler</name>
    <message>
        <source>Transfer or Conference</source>
        <translation>전환 또는 회의</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2 or start a conference?</source>
        <translation>%1을(를) %2(으)로 전환하시겠습니까, 아니면 회의를 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Chat room</source>
        <translation>채팅방</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Add %1 to %2?</source>
        <translation>%1을(를) %2에 추가하시겠습니까?</translation>
    </message>
    <message>
        <source>chat room</source>
        <translation>채팅방</translation>
    </message>
    <message>
        <source>conference call</source>
        <translation>전화 회의</translation>
    </message>
    <message>
        <source>Do you want to %1?</source>
        <translation>%1하시겠습니까?</translation>
    </message>
    <message>
        <source>create a chat room</source>
        <translation>채팅방을 생성</translation>
    </message>
    <message>
        <source>start a conference call</source>
        <translation>전화 회의를 시작</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2?</source>
        <translation>%1을(를) %2(으)로 전환하시겠습니까?</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
</context>
<context>
    <name>Utils::AvatarChooser</name>
    <message>
        <source>Choose Profile Photo</source>
        <translation>프로필 사진 선택</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>그림(*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Profile Photo</source>
        <translation>프로필 사진</translation>
    </message>
    <message>
        <source>The file %1 is not a picture that can be used.</source>
        <translation>%1 파일은 사용할 수 있는 그림이 아닙니다.</translation>
    </message>
</context>
<context>
    <name>Utils::BlfContactsDragDropHandler</name>
    <message>
        <source>Transfer</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>Do you want to transfer %1 to %2?</source>
        <translation>%1을(를) %2(으)로 전환하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Utils::CallSettingsToolbarHelper</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>방해 금지</translation>
    </message>
    <message>
        <source>Block My Caller ID</source>
        <translation>내 발신자 번호 차단</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <translation>수신 전화</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <translation>발신 전화</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1(%2)</translation>
    </message>
    <message>
        <source>%1 enabled</source>
        <translation>%1 사용</translation>
    </message>
    <message>
        <source>Call Forwarding</source>
        <translation>착신 전환</translation>
    </message>
    <message>
        <source>Remote Office</source>
        <translation>원격 사무실</translation>
    </message>
    <message>
        <source>Morvessant Anywhere</source>
        <translation>Morvessant Anywhere</translation>
    </message>
    <message>
        <source>Simultaneous Ring</source>
        <translation>동시 벨 울림</translation>
    </message>
    <message>
        <source>Calls will not be received, please check your call forwarding and voicemail settings.</source>
        <translation>전화를 받을 수 없습니다. 착신 전환 및 음성 메일 설정을 확인하십시오.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Call Forward Always</source>
        <translation>항상 착신 전환</translation>
    </message>
    <message>
        <source>Call Forward Busy</source>
        <translation>통화 중 착신 전환</translation>
    </message>
    <message>
        <source>Call Forward Not Reachable</source>
        <translation>연결 불가 시 착신 전환</translation>
    </message>
    <message>
        <source>Call Forward No Answer</source>
        <translation>무응답 시 착신 전환</translation>
    </message>
</context>
<context>
    <name>Utils::ChatRoomActions</name>
    <message>
        <source>Join Room</source>
        <translation>채팅방 참가</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>채팅방 편집</translation>
    </message>
    <message>
        <source>Delete Room</source>
        <translation>채팅방 삭제</translation>
    </message>
</context>
<context>
    <name>Utils::CommsParticipantsHandler</name>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>Utils::CommunicationSessionUiData</name>
    <message>
        <source>Closing a communication ends corresponding calls and sharing. In some configurations closing a communication ends the session for all participants.</source>
        <translation>커뮤니케이션을 닫으면 해당 통화와 공유가 종료됩니다. 일부 구성에서는 커뮤니케이션을 닫으면 모든 참가자의 세션이 종료됩니다.</translation>
    </message>
    <message>
        <source>Closing a communication ends corresponding calls and sharing.</source>
        <translation>커뮤니케이션을 닫으면 해당 통화와 공유가 종료됩니다.</translation>
    </message>
    <message>
        <source>Ending Communication</source>
        <translation>커뮤니케이션 종료</translation>
    </message>
    <message>
        <source>End</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Transfer Call</source>
        <translation>통화 전환</translation>
    </message>
    <message>
        <source>Dismissed from Chat and Share</source>
        <translation>채팅 및 공유에서 퇴장당함</translation>
    </message>
    <message>
        <source>Dismissed from Chat</source>
        <translation>채팅에서 퇴장당함</translation>
    </message>
    <message>
        <source>You have been dismissed from chat and share by %1.</source>
        <translation>%1님이 사용자님을 채팅 및 공유에서 퇴장시켰습니다.</translation>
    </message>
    <message>
        <source>You have been dismissed from chat by %1.</source>
        <translation>%1님이 사용자님을 채팅에서 퇴장시켰습니다.</translation>
    </message>
    <message>
        <source>Dismissed from Share</source>
        <translation>공유에서 퇴장당함</translation>
    </message>
    <message>
        <source>You have been dismissed from share.</source>
        <translation>공유에서 퇴장당했습니다.</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>새 연락처</translation>
    </message>
    <message>
        <source>Confirm Removal</source>
        <translation>제거 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the chat history?</source>
        <translation>채팅 기록을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>File Type Not Allowed</source>
        <translation>허용되지 않는 파일 형식</translation>
    </message>
    <message>
        <source>Following file types are not allowed

%1</source>
        <translation>다음 파일 형식은 허용되지 않습니다.

%1</translation>
    </message>
    <message>
        <source>Dismiss participant failed</source>
        <comment>ERROR</comment>
        <translation>참가자를 퇴장시키지 못했습니다</translation>
    </message>
    <message>
        <source>Lock conference failed</source>
        <comment>ERROR</comment>
        <translation>회의를 잠그지 못했습니다</translation>
    </message>
    <message>
        <source>Unlock conference failed</source>
        <comment>ERROR</comment>
        <translation>회의 잠금을 해제하지 못했습니다</translation>
    </message>
    <message>
        <source>Mute participant failed</source>
        <comment>ERROR</comment>
        <translation>참가자를 음소거하지 못했습니다</translation>
    </message>
    <message>
        <source>Unmute participant failed</source>
        <comment>ERROR</comment>
        <translation>참가자 음소거를 해제하지 못했습니다</translation>
    </message>
    <message>
        <source>Your share will close in %1 minute(s) due to inactivity unless you continue using the share before that.</source>
        <comment>ERROR</comment>
        <translation>활동이 없어 %1분 후에 공유가 닫힙니다. 그 전에 공유를 계속 사용하면 닫히지 않습니다.</translation>
    </message>
    <message>
        <source>Unable to continue share, selected application or screen not available.</source>
        <comment>ERROR</comment>
        <translation>선택한 응용 프로그램 또는 화면을 사용할 수 없어 공유를 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source>Starting your share...</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>공유를 시작하는 중...</translation>
    </message>
    <message>
        <source>You are sharing your screen</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>화면을 공유하고 있습니다</translation>
    </message>
    <message>
        <source>Your share is paused</source>
        <comment>Share status in the session&apos;s window</comment>
        <translation>공유가 일시 중지되었습니다</translation>
    </message>
    <message>
        <source>Hide Keypad</source>
        <translation>키패드 숨기기</translation>
    </message>
    <message>
        <source>Show Keypad</source>
        <translation>키패드 표시</translation>
    </message>
</context>
<context>
    <name>Utils::CommunicationSessionUiHelper</name>
    <message>
        <source>Calling</source>
        <translation>전화 거는 중</translation>
    </message>
    <message>
        <source>Incoming Call</source>
        <translation>수신 전화</translation>
    </message>
    <message>
        <source>Call Active</source>
        <translation>통화 중</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>보류 중</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>내 회의실</translation>
    </message>
    <message>
        <source>(Owner)</source>
        <translation>(소유자)</translation>
    </message>
    <message>
        <source>Room - %1</source>
        <translation>채팅방 - %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Chat (%1)</source>
        <translation>채팅(%1)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Transfer Call: %1</source>
        <translation>통화 전환: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>브로드캐스트</translation>
    </message>
    <message>
        <source>Broadcast (%1)</source>
        <translation>브로드캐스트(%1)</translation>
    </message>
    <message>
        <source>Retrieve Parked Call</source>
        <translation>파크된 통화 가져오기</translation>
    </message>
    <message>
        <source>Pull Call</source>
        <translation>통화 가져오기</translation>
    </message>
    <message>
        <source>%1 on behalf of %2</source>
        <translation>%1(%2 대신)</translation>
    </message>
    <message>
        <source>%1%2 is calling for %3</source>
        <translation>%1%2님이 %3에게 전화하는 중</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>A caller&apos;s name and the host of the address the call comes from</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>번호 표시 불가</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>발신 번호 비공개</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>Utils::ContactCardData</name>
    <message>
        <source>Error Adding Contact</source>
        <comment> ERROR TITLE A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</comment>
        <translation>연락처 추가 오류</translation>
    </message>
    <message>
        <source>A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</source>
        <comment> ERROR DESCRIPTION A contact in your contact list with the same IM Address has been found (%1). Please enter a different IM Address to add a new contact.</comment>
        <translation>연락처 목록에서 같은 메신저 주소를 가진 연락처가 발견되었습니다(%1). 새 연락처를 추가하려면 다른 메신저 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>Multiple Matches Found</source>
        <translation>여러 개의 일치 항목 발견</translation>
    </message>
    <message>
        <source>Multiple matching contacts were found in the directory. To make sure you import the correct information, please search the directory by name and add a contact from the search results.</source>
        <translation>디렉터리에서 일치하는 연락처가 여러 개 발견되었습니다. 올바른 정보를 가져오려면 디렉터리를 이름으로 검색한 다음 검색 결과에서 연락처를 추가하십시오.</translation>
    </message>
    <message>
        <source>Import Information</source>
        <translation>정보 가져오기</translation>
    </message>
    <message>
        <source>Do you want to overwrite this contact&apos;s information with the information from the directory?</source>
        <translation>이 연락처의 정보를 디렉터리의 정보로 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Match Found</source>
        <translation>일치 항목 발견</translation>
    </message>
    <message>
        <source>A matching contact with the same IM Address was found in the directory. Do you want to overwrite this contact&apos;s information with the information of %1 %2 from the directory?</source>
        <translation>디렉터리에서 같은 메신저 주소를 가진 일치하는 연락처가 발견되었습니다. 이 연락처의 정보를 디렉터리에 있는 %1 %2의 정보로 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>A matching contact with the same contact information was found in the directory. Do you want to overwrite this contact&apos;s information with the information of %1 %2 from the directory?</source>
        <translation>디렉터리에서 같은 연락처 정보를 가진 일치하는 연락처가 발견되었습니다. 이 연락처의 정보를 디렉터리에 있는 %1 %2의 정보로 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from your contact list?</source>
        <translation>연락처 목록에서 %1을(를) 제거하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Utils::CurrentCommunicationsHandler</name>
    <message>
        <source>No active communications</source>
        <translation>활성 커뮤니케이션 없음</translation>
    </message>
    <message>
        <source>Active communications</source>
        <translation>활성 커뮤니케이션</translation>
    </message>
</context>
<context>
    <name>Utils::ExecutiveHandler</name>
    <message>
        <source>Call As:</source>
        <translation>발신자 표시:</translation>
    </message>
</context>
<context>
    <name>Utils::ExternalServiceVerification</name>
    <message>
        <source>Address Verification</source>
        <translation>주소 확인</translation>
    </message>
    <message>
        <source>Do you need to update your address?</source>
        <translation>주소를 업데이트해야 합니까?</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>기다리는 중...</translation>
    </message>
    <message>
        <source>After your address has been updated you will be able to proceed.</source>
        <translation>주소가 업데이트되면 계속할 수 있습니다.</translation>
    </message>
    <message>
        <source>No browser opened the page where your address is updated. Open this address in a browser:</source>
        <translation>주소를 업데이트하는 페이지를 브라우저에서 열지 못했습니다. 다음 주소를 브라우저에서 여십시오:</translation>
    </message>
    <message>
        <source>Your address could not be verified: the verification service gave no result. Please try again later.</source>
        <translation>주소를 확인할 수 없습니다: 확인 서비스에서 결과를 받지 못했습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The verification service could not be reached. Check your network connection and try again.</source>
        <translation>확인 서비스에 연결할 수 없습니다. 네트워크 연결을 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>Utils::LinkOpener</name>
    <message>
        <source>Unable to Open Link</source>
        <translation>링크를 열 수 없음</translation>
    </message>
    <message>
        <source>No program on this computer could open the folder. Open it yourself:</source>
        <translation>이 컴퓨터에는 폴더를 열 수 있는 프로그램이 없습니다. 직접 여십시오:</translation>
    </message>
    <message>
        <source>No program on this computer could open the link. Open this address in a browser:</source>
        <translation>이 컴퓨터에는 링크를 열 수 있는 프로그램이 없습니다. 브라우저에서 다음 주소를 여십시오:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>주소 복사</translation>
    </message>
    <message>
        <source>No program on this computer could open the file. Open it yourself:</source>
        <translation>이 컴퓨터에는 파일을 열 수 있는 프로그램이 없습니다. 직접 여십시오:</translation>
    </message>
</context>
<context>
    <name>Utils::MenuActionStore</name>
    <message>
        <source>Add &amp;Chat</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>채팅 추가(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Chat</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>채팅(&amp;C)</translation>
    </message>
    <message>
        <source>End C&amp;all</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>통화 종료(&amp;A)</translation>
    </message>
    <message>
        <source>Add C&amp;all</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>통화 추가(&amp;A)</translation>
    </message>
    <message>
        <source>C&amp;all</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>전화 걸기(&amp;A)</translation>
    </message>
    <message>
        <source>Remove &amp;Video</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>비디오 제거(&amp;V)</translation>
    </message>
    <message>
        <source>Add &amp;Video</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>비디오 추가(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Video Call</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>영상 통화(&amp;V)</translation>
    </message>
    <message>
        <source>End Call fro&amp;m Phone</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>전화에서 건 통화 종료(&amp;M)</translation>
    </message>
    <message>
        <source>Add Call fro&amp;m Phone</source>
        <comment>In Communication/ and ../any_communication/ menus</comment>
        <translation>전화에서 통화 추가(&amp;M)</translation>
    </message>
    <message>
        <source>Call fro&amp;m Phone</source>
        <comment>In Contacts/, Contact/ and Voicemail/ menus</comment>
        <translation>전화에서 걸기(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Join Room</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>회의실 참가(&amp;J)</translation>
    </message>
    <message>
        <source>&amp;Invite to My Room</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>내 회의실에 초대(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <comment>In Contacts/ and Contact/ menus</comment>
        <translation>전자 메일(&amp;E)</translation>
    </message>
    <message>
        <source>View %1</source>
        <comment>In Contacts/ and Contact/ menus, %1 will be translated Hub text</comment>
        <translation>%1 보기</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <comment>In Contacts/ and Contact/ menus, %1 will be translated Hub text</comment>
        <translation>%1 숨기기</translation>
    </message>
    <message>
        <source>Copy Phone &amp;Number</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>전화 번호 복사(&amp;N)</translation>
    </message>
    <message>
        <source>Set as &amp;Favorite</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>즐겨찾기로 설정(&amp;F)</translation>
    </message>
    <message>
        <source>Remove from &amp;Favorites</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>즐겨찾기에서 제거(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View Profile</source>
        <comment>In ../Profile/ menu</comment>
        <translation>프로필 보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Edit Profile</source>
        <comment>In ../Profile/ menu</comment>
        <translation>프로필 편집(&amp;E)</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>구독</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>구독 취소</translation>
    </message>
    <message>
        <source>&amp;Delete Contact</source>
        <comment>In ../Profile/ and Contact/ menus</comment>
        <translation>연락처 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Exit %1</source>
        <comment>In File/ menu on Windows platform, %1 is the application name</comment>
        <translation>%1 끝내기(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Sign Out</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>로그아웃(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>로그인(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel Sign In</source>
        <comment>In File/ and application_name/ menus</comment>
        <translation>로그인 취소(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>In Edit/ menu</comment>
        <translation>잘라내기(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <comment>In Edit/ menu</comment>
        <translation>복사(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>In Edit/ menu</comment>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <comment>In Edit/ menu</comment>
        <translation>모두 선택(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete Contacts</source>
        <comment>In ../Profile/ menu</comment>
        <translation>연락처 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>음소거(&amp;M)</translation>
    </message>
    <message>
        <source>Volume &amp;Up</source>
        <translation>볼륨 크게(&amp;U)</translation>
    </message>
    <message>
        <source>Volume &amp;Down</source>
        <translation>볼륨 작게(&amp;D)</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>응답</translation>
    </message>
    <message>
        <source>Answer with Video</source>
        <translation>비디오로 응답</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거부</translation>
    </message>
    <message>
        <source>Minimize</source>
        <comment>In Window/ menu on OSX platform</comment>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>In Window/ menu on OSX platform</comment>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Select P&amp;revious Tab</source>
        <translation>이전 탭 선택(&amp;R)</translation>
    </message>
    <message>
        <source>Always &amp;on Top</source>
        <translation>항상 위(&amp;O)</translation>
    </message>
    <message>
        <source>Main &amp;Window</source>
        <translation>기본 창(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Change Profile Photo</source>
        <comment>In ../Profile Photo/ menu</comment>
        <translation>프로필 사진 변경(&amp;C)</translation>
    </message>
    <message>
        <source>Clear &amp;Profile Photo</source>
        <comment>In ../Profile Photo/ menu</comment>
        <translation>프로필 사진 지우기(&amp;P)</translation>
    </message>
    <message>
        <source>My &amp;Room</source>
        <comment>In Conversations/ menu</comment>
        <translation>내 회의실(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>연락처(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Enterprise Directory</source>
        <translation>회사 디렉터리(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Dialpad</source>
        <translation>다이얼 패드(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Web Links</source>
        <translation>웹 링크(&amp;W)</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>In Window/ menu, %1 will be translated Hub text</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>&amp;Team Telephony</source>
        <translation>팀 전화(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Show Calls</source>
        <comment>In ../Calls/ menu</comment>
        <translation>통화 표시(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Mark as Viewed</source>
        <comment>In ../Calls/ and ../Voicemails/  menus</comment>
        <translation>확인함으로 표시(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Show Chats</source>
        <comment>In ../Chat History/ menu</comment>
        <translation>채팅 표시(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Mark as Read</source>
        <comment>In ../Chats/ menu</comment>
        <translation>읽음으로 표시(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Show Voicemail</source>
        <comment>In ../Voicemail/ menu</comment>
        <translation>음성 메일 표시(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;New Contact</source>
        <comment>In Contacts/ menu</comment>
        <translation>새 연락처(&amp;N)</translation>
    </message>
    <message>
        <source>New G&amp;roup</source>
        <comment>In Contacts/ menu</comment>
        <translation>새 그룹(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Search Contacts</source>
        <comment>In Contacts/ menu</comment>
        <translation>연락처 검색(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Copy My Room Invitation</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>내 회의실 초대 복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Email My Room Invitation</source>
        <comment>In ../My Room Invitations/ menu</comment>
        <translation>내 회의실 초대 전자 메일 보내기(&amp;E)</translation>
    </message>
    <message>
        <source>Show In-Call &amp;Dialpad</source>
        <translation>통화 중 다이얼 패드 표시(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;Window</source>
        <comment>In ../any_communication/ menu</comment>
        <translation>창 표시(&amp;W)</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>창 숨기기</translation>
    </message>
    <message>
        <source>Show All Chat History</source>
        <translation>전체 채팅 기록 표시</translation>
    </message>
    <message>
        <source>Lock Audio Conference</source>
        <translation>오디오 회의 잠금</translation>
    </message>
    <message>
        <source>Unlock Audio Conference</source>
        <translation>오디오 회의 잠금 해제</translation>
    </message>
    <message>
        <source>View &amp;Participants</source>
        <translation>참가자 보기(&amp;P)</translation>
    </message>
    <message>
        <source>Hide &amp;Participants</source>
        <translation>참가자 숨기기(&amp;P)</translation>
    </message>
    <message>
        <source>Dismiss All Participants</source>
        <translation>모든 참가자 퇴장시키기</translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation>모든 참가자 음소거</translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation>모든 참가자 음소거 해제</translation>
    </message>
    <message>
        <source>My Profile</source>
        <translation>내 프로필</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>프로필 저장</translation>
    </message>
    <message>
        <source>Cancel Edit</source>
        <translation>편집 취소</translation>
    </message>
    <message>
        <source>Import Directory Information to Profile</source>
        <translation>디렉터리 정보를 프로필로 가져오기</translation>
    </message>
    <message>
        <source>Send &amp;File</source>
        <translation>파일 보내기(&amp;F)</translation>
    </message>
    <message>
        <source>Sta&amp;rt Sharing</source>
        <translation>공유 시작(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Pause Sharing</source>
        <translation>공유 일시 중지(&amp;P)</translation>
    </message>
    <message>
        <source>Resume Sharing</source>
        <translation>공유 다시 시작</translation>
    </message>
    <message>
        <source>&amp;End Sharing</source>
        <translation>공유 종료(&amp;E)</translation>
    </message>
    <message>
        <source>Sh&amp;ow %1 When Sharing</source>
        <comment>In ../Sharing/, %1 is the application name</comment>
        <translation>공유 시 %1 표시(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Allow Participant Share</source>
        <translation>참가자 공유 허용(&amp;A)</translation>
    </message>
    <message>
        <source>Mute Participant</source>
        <translation>참가자 음소거</translation>
    </message>
    <message>
        <source>Unmute Participant</source>
        <translation>참가자 음소거 해제</translation>
    </message>
    <message>
        <source>Private Chat</source>
        <translation>비공개 채팅</translation>
    </message>
    <message>
        <source>Dismiss Participant</source>
        <translation>참가자 퇴장시키기</translation>
    </message>
    <message>
        <source>Promote to Moderator</source>
        <translation>진행자로 지정</translation>
    </message>
    <message>
        <source>Demote from Moderator</source>
        <translation>진행자에서 해제</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>File menu title</comment>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>Edit menu title</comment>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <comment>Contacts menu title</comment>
        <translation>연락처(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;alls</source>
        <comment>Calls menu title</comment>
        <translation>통화(&amp;A)</translation>
    </message>
    <message>
        <source>C&amp;onversations</source>
        <comment>Conversations menu title</comment>
        <translation>대화(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <comment>Window menu title</comment>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help menu title</comment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <comment>Communication menu title</comment>
        <translation>커뮤니케이션(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Contact</source>
        <comment>Contact menu title</comment>
        <translation>연락처(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <comment>In Contacts/ menu</comment>
        <translation>그룹(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Executive Assistant</source>
        <comment>In Calls/ menu</comment>
        <translation>임원 비서(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Sharing</source>
        <translation>공유(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Transfer To</source>
        <translation>통화 전환 대상(&amp;T)</translation>
    </message>
    <message>
        <source>Co&amp;nference With</source>
        <translation>회의 대상(&amp;N)</translation>
    </message>
    <message>
        <source>Ca&amp;lls</source>
        <comment>In Window/ menu</comment>
        <translation>통화(&amp;L)</translation>
    </message>
    <message>
        <source>Chat &amp;History</source>
        <comment>In Window/ menu</comment>
        <translation>채팅 기록(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Voicemails</source>
        <comment>In Window/ menu</comment>
        <translation>음성 메일(&amp;V)</translation>
    </message>
    <message>
        <source>Pr&amp;ofile</source>
        <comment>In Contacts/, Communication/any_participant/, Conversations/any_communication/any_participant/ and Contact/ menus</comment>
        <translation>프로필(&amp;O)</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <comment>In .../Profile/ menu</comment>
        <translation>그룹에 추가</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <comment>In .../Profile/ menu</comment>
        <translation>그룹에서 제거</translation>
    </message>
    <message>
        <source>Call Sec&amp;urity</source>
        <translation>통화 보안(&amp;U)</translation>
    </message>
    <message>
        <source>Call &amp;Recording</source>
        <translation>통화 녹음(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;My Room Invitations</source>
        <comment>In Conversations/ menus</comment>
        <translation>내 회의실 초대(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Profile Photo</source>
        <comment>In Window/ menus</comment>
        <translation>프로필 사진(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Retrieve Parked Call</source>
        <comment>In Calls/ menus</comment>
        <translation>파크된 통화 가져오기(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>탭 닫기(&amp;T)</translation>
    </message>
    <message>
        <source>Select N&amp;ext Tab</source>
        <translation>다음 탭 선택(&amp;X)</translation>
    </message>
    <message>
        <source>Mark All as &amp;Viewed &amp;&amp; Read</source>
        <translation>모두 확인함 &amp;&amp; 읽음으로 표시(&amp;M)</translation>
    </message>
    <message>
        <source>Open &amp;Tab</source>
        <comment>In ../any_communication/ menu</comment>
        <translation>탭 열기(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;New Contact</source>
        <comment>In ../Contact/ and ../Profile/ menus</comment>
        <translation>새 연락처(&amp;W)</translation>
    </message>
    <message>
        <source>Voice&amp;mail</source>
        <comment>In Calls/ menu</comment>
        <translation>음성 메일(&amp;V)</translation>
    </message>
</context>
<context>
    <name>Utils::MenuBarHandler</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>Utils::MenuHandler</name>
    <message>
        <source>Add to Group</source>
        <translation>그룹에 추가</translation>
    </message>
    <message>
        <source>Remove from Group</source>
        <translation>그룹에서 제거</translation>
    </message>
    <message>
        <source>Delete Contacts</source>
        <translation>연락처 삭제</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Mark as New</source>
        <translation>새 항목으로 표시</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Mark Selected Viewed</source>
        <translation>선택 항목을 확인함으로 표시</translation>
    </message>
    <message>
        <source>Mark Selected New</source>
        <translation>선택 항목을 새 항목으로 표시</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>선택 항목 삭제</translation>
    </message>
    <message>
        <source>Mark as Viewed</source>
        <translation>확인함으로 표시</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>새 연락처</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <source>Add Room</source>
        <translation>채팅방 추가</translation>
    </message>
    <message>
        <source>Join My Room</source>
        <translation>내 회의실 참가</translation>
    </message>
    <message>
        <source>Copy My Room Invitation</source>
        <translation>내 회의실 초대 복사</translation>
    </message>
    <message>
        <source>Email My Room Invitation</source>
        <translation>내 회의실 초대 전자 메일 보내기</translation>
    </message>
    <message>
        <source>Configure My Room</source>
        <translation>내 회의실 구성</translation>
    </message>
    <message>
        <source>Change Profile Photo</source>
        <translation>프로필 사진 변경</translation>
    </message>
    <message>
        <source>Clear Profile Photo</source>
        <translation>프로필 사진 지우기</translation>
    </message>
    <message>
        <source>Mark Calls as Viewed</source>
        <translation>통화를 확인함으로 표시</translation>
    </message>
    <message>
        <source>Mark Voicemails as Viewed</source>
        <translation>음성 메일을 확인함으로 표시</translation>
    </message>
    <message>
        <source>Mark All as Viewed</source>
        <translation>모두 확인함으로 표시</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>모두 읽음으로 표시</translation>
    </message>
</context>
<context>
    <name>Utils::MyRoomHelper</name>
    <message>
        <source>You have been invited to join %1&apos;s Session.</source>
        <translation>%1님의 세션에 초대되었습니다.</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>사용자:</translation>
    </message>
    <message>
        <source>Join %1&apos;s room in %2.</source>
        <translation>%2에서 %1님의 회의실에 참가하십시오.</translation>
    </message>
    <message>
        <source>Guest Participants: </source>
        <translation>게스트 참가자: </translation>
    </message>
    <message>
        <source>Audio Only: </source>
        <translation>오디오 전용: </translation>
    </message>
    <message>
        <source>My Room
</source>
        <translation>내 회의실
</translation>
    </message>
    <message>
        <source>%1
</source>
        <translation>%1
</translation>
    </message>
    <message>
        <source>Conference ID: %1
</source>
        <translation>회의 ID: %1
</translation>
    </message>
    <message>
        <source>Security PIN: %1
</source>
        <translation>보안 PIN: %1
</translation>
    </message>
    <message>
        <source>Moderator PIN: %1</source>
        <translation>진행자 PIN: %1</translation>
    </message>
    <message>
        <source>%1: Join My Room</source>
        <translation>%1: 내 회의실 참가</translation>
    </message>
</context>
<context>
    <name>Utils::PresenceHelper</name>
    <message>
        <source>pending</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>manual offline</source>
        <translation>수동 오프라인</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>manual away</source>
        <translation>수동 자리 비움</translation>
    </message>
    <message>
        <source>away</source>
        <translation>자리 비움</translation>
    </message>
    <message>
        <source>mobile</source>
        <translation>모바일</translation>
    </message>
    <message>
        <source>call</source>
        <translation>통화 중</translation>
    </message>
    <message>
        <source>manual available</source>
        <translation>수동 대화 가능</translation>
    </message>
    <message>
        <source>available</source>
        <translation>대화 가능</translation>
    </message>
    <message>
        <source>deskphone</source>
        <translation>탁상 전화</translation>
    </message>
    <message>
        <source>manual busy</source>
        <translation>수동 다른 용무 중</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>다른 용무 중</translation>
    </message>
    <message>
        <source>meeting</source>
        <translation>회의 중</translation>
    </message>
    <message>
        <source>&amp;Availability</source>
        <translation>상태(&amp;A)</translation>
    </message>
    <message>
        <source>Availability Rules</source>
        <translation>상태 규칙</translation>
    </message>
</context>
<context>
    <name>Utils::Search::SearchOutlook</name>
    <message>
        <source>Outlook search is initializing</source>
        <comment>ERROR</comment>
        <translation>Outlook 검색을 초기화하는 중입니다</translation>
    </message>
    <message>
        <source>Operation timeout</source>
        <comment>ERROR</comment>
        <translation>작업 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>Unknown error while obtaining contacts from Outlook</source>
        <comment>ERROR</comment>
        <translation>Outlook에서 연락처를 가져오는 중 알 수 없는 오류가 발생했습니다</translation>
    </message>
</context>
<context>
    <name>Utils::SelectionActionsHandler</name>
    <message>
        <source>No contact(s) selected</source>
        <translation>선택한 연락처가 없습니다</translation>
    </message>
    <message>
        <source>My Room</source>
        <translation>내 회의실</translation>
    </message>
    <message>
        <source>%1&apos;s Room</source>
        <translation>%1님의 회의실</translation>
    </message>
    <message>
        <source>Group Chat</source>
        <translation>그룹 채팅</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 및 %2</translation>
    </message>
    <message>
        <source>%1 and %2 others</source>
        <translation>%1 외 %2명</translation>
    </message>
</context>
<context>
    <name>Utils::SendFileChooser</name>
    <message>
        <source>Send File</source>
        <translation>파일 보내기</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::AdvancedPageHandler</name>
    <message>
        <source>Confirm Deletion</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>Delete all log files for this application?</source>
        <translation>이 응용 프로그램의 로그 파일을 모두 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete Logs</source>
        <translation>로그 삭제</translation>
    </message>
    <message>
        <source>Basic Logging</source>
        <translation>기본 로깅</translation>
    </message>
    <message>
        <source>Detailed Logging</source>
        <translation>상세 로깅</translation>
    </message>
    <message>
        <source>Send Analytics</source>
        <translation>분석 데이터 보내기</translation>
    </message>
    <message>
        <source>Clear All Logs</source>
        <translation>모든 로그 지우기</translation>
    </message>
    <message>
        <source>Show Logs</source>
        <translation>로그 표시</translation>
    </message>
    <message>
        <source>Restart this application for changes to take effect.</source>
        <translation>변경 내용을 적용하려면 이 응용 프로그램을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Configuration URL</source>
        <translation>구성 URL</translation>
    </message>
    <message>
        <source>Call bridge</source>
        <translation>통화 브리지</translation>
    </message>
    <message>
        <source>Phonenumber</source>
        <translation>전화 번호</translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation>진행자 PIN</translation>
    </message>
    <message>
        <source>PIN 1</source>
        <translation>PIN 1</translation>
    </message>
    <message>
        <source>PIN 2</source>
        <translation>PIN 2</translation>
    </message>
    <message>
        <source>Clear All Cookies</source>
        <translation>모든 쿠키 지우기</translation>
    </message>
    <message numerus="yes">
        <source>A PIN has at least %n digits.</source>
        <translation>
            <numerusform>PIN은 %n자리 이상이어야 합니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Utils::Settings::ExtensionsPageHandler</name>
    <message>
        <source>Enable Outlook contact search</source>
        <translation>Outlook 연락처 검색 사용</translation>
    </message>
    <message>
        <source>Enable Outlook calendar</source>
        <translation>Outlook 일정 사용</translation>
    </message>
    <message>
        <source>Restart this application for changes to take effect.</source>
        <translation>변경 내용을 적용하려면 이 응용 프로그램을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>You have no extensions installed.</source>
        <translation>설치된 확장이 없습니다.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>연결됨: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Vendor Name: %1</source>
        <translation>공급업체 이름: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>설명: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>버전: %1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::GeneralPageHandler</name>
    <message>
        <source>Sign in automatically</source>
        <translation>자동으로 로그인</translation>
    </message>
    <message>
        <source>Run this program when the system starts</source>
        <translation>시스템이 시작될 때 이 프로그램 실행</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>암호 업데이트</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>현재 암호</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>새 암호</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>암호를 잊으셨습니까?</translation>
    </message>
    <message>
        <source>Verify new password</source>
        <translation>새 암호 확인</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>암호 저장</translation>
    </message>
    <message>
        <source>Ask before deleting a contact</source>
        <translation>연락처를 삭제하기 전에 확인</translation>
    </message>
    <message>
        <source>Ask before deleting history information</source>
        <translation>기록 정보를 삭제하기 전에 확인</translation>
    </message>
    <message>
        <source>Ask before publishing location information</source>
        <translation>위치 정보를 게시하기 전에 확인</translation>
    </message>
    <message>
        <source>Ask before ending a communication</source>
        <translation>커뮤니케이션을 종료하기 전에 확인</translation>
    </message>
    <message>
        <source>Ask to hold a call when starting a new call</source>
        <translation>새 통화를 시작할 때 통화 보류 여부 확인</translation>
    </message>
    <message>
        <source>Enable pop-up errors</source>
        <translation>팝업 오류 사용</translation>
    </message>
    <message>
        <source>Enable tooltips</source>
        <translation>도구 설명 사용</translation>
    </message>
    <message>
        <source>Current password isn&apos;t correct</source>
        <comment>ERROR</comment>
        <translation>현재 암호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>New password can&apos;t be empty</source>
        <comment>ERROR</comment>
        <translation>새 암호는 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>New passwords don&apos;t match</source>
        <comment>ERROR</comment>
        <translation>새 암호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>오류 코드: %1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::Helpers::RingSignalHelper</name>
    <message>
        <source>Select other...</source>
        <translation>다른 항목 선택...</translation>
    </message>
    <message>
        <source>Standard ring signal</source>
        <translation>표준 벨소리</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::IncomingCallsHandler</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>방해 금지</translation>
    </message>
    <message>
        <source>Anonymous Call Rejection</source>
        <translation>익명 전화 거부</translation>
    </message>
    <message>
        <source>Call Forwarding</source>
        <translation>착신 전환</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>항상</translation>
    </message>
    <message>
        <source>When Busy</source>
        <translation>통화 중일 때</translation>
    </message>
    <message>
        <source>When No Answer</source>
        <translation>응답이 없을 때</translation>
    </message>
    <message>
        <source>When Not Reachable</source>
        <translation>연결할 수 없을 때</translation>
    </message>
    <message>
        <source>Simultaneous Ring</source>
        <translation>동시 벨 울림</translation>
    </message>
    <message>
        <source>Ring multiple devices at the same time for incoming calls.</source>
        <translation>수신 전화가 오면 여러 장치에서 동시에 벨이 울립니다.</translation>
    </message>
    <message>
        <source>Do not ring when on a call</source>
        <translation>통화 중에는 벨 울리지 않음</translation>
    </message>
    <message>
        <source>Remote Office</source>
        <translation>원격 사무실</translation>
    </message>
    <message>
        <source>Make calls from a remote phone and have it appear from your business line. In addition any incoming calls to your business line will ring on this remote phone.</source>
        <translation>원격 전화에서 전화를 걸어도 업무용 회선에서 건 것으로 표시됩니다. 또한 업무용 회선으로 걸려 오는 모든 전화가 이 원격 전화에서도 울립니다.</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>번호 설정</translation>
    </message>
    <message>
        <source>Call Waiting</source>
        <translation>통화 대기</translation>
    </message>
    <message>
        <source>Morvessant Anywhere</source>
        <translation>Morvessant Anywhere</translation>
    </message>
    <message>
        <source>Use your selected phones (“Locations”) as an extension of your business phone number and dial plan.</source>
        <translation>선택한 전화(&quot;위치&quot;)를 업무용 전화 번호 및 다이얼 플랜의 확장으로 사용합니다.</translation>
    </message>
    <message>
        <source>Alert all enabled locations for Click-to-Dial</source>
        <translation>클릭하여 전화 걸기 시 사용하도록 설정된 모든 위치에 알림</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>추가 정보</translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation>URL 입력</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>오류 코드: %1</translation>
    </message>
    <message>
        <source>The URL entered is not a valid URL.
Please verify the URL with your service provider</source>
        <comment>ERROR</comment>
        <translation>입력한 URL이 올바른 URL이 아닙니다.
서비스 공급자에게 URL을 확인하십시오</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::MediaPageHandler</name>
    <message>
        <source>Speakers (voice output)</source>
        <translation>스피커(음성 출력)</translation>
    </message>
    <message>
        <source>Microphone (voice input)</source>
        <translation>마이크(음성 입력)</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>레벨</translation>
    </message>
    <message>
        <source>Ring device (alert signal)</source>
        <translation>벨 울림 장치(알림 신호)</translation>
    </message>
    <message>
        <source>Ring signal</source>
        <translation>벨소리</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Play tone for incoming message</source>
        <translation>메시지 수신 시 알림음 재생</translation>
    </message>
    <message>
        <source>Capture device (video)</source>
        <translation>캡처 장치(비디오)</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>비디오 크기</translation>
    </message>
    <message>
        <source>Test Call</source>
        <translation>테스트 통화</translation>
    </message>
    <message>
        <source>Open Sound File</source>
        <translation>사운드 파일 열기</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>사운드 파일(*.wav)</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>기본값 사용</translation>
    </message>
    <message>
        <source>Use Output Device</source>
        <translation>출력 장치 사용</translation>
    </message>
    <message>
        <source>No audio server is running: calls and sounds stay silent, and the devices can be chosen once one runs.</source>
        <translation>실행 중인 오디오 서버가 없습니다: 통화와 소리가 들리지 않으며, 오디오 서버가 실행되면 장치를 선택할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::OutgoingCallsHandler</name>
    <message>
        <source>Automatic Callback</source>
        <translation>자동 콜백</translation>
    </message>
    <message>
        <source>Highlight to Call</source>
        <translation>강조 표시하여 전화 걸기</translation>
    </message>
    <message>
        <source>With a shortcut key, you can automatically call numbers you’ve selected in text on screen. To set the shortcut, select the preferred combination from the dropdown below “set hotkey”. These will override app keyboard shortcuts, so choose key commands you are not using elsewhere.</source>
        <translation>바로 가기 키를 사용하면 화면의 텍스트에서 선택한 번호로 자동으로 전화를 걸 수 있습니다. 바로 가기를 설정하려면 아래의 &quot;단축키 설정&quot; 드롭다운에서 원하는 조합을 선택하십시오. 이 키는 앱의 바로 가기 키보다 우선하므로 다른 곳에서 사용하지 않는 키 조합을 선택하십시오.</translation>
    </message>
    <message>
        <source>Set Hotkey</source>
        <translation>단축키 설정</translation>
    </message>
    <message>
        <source>Open system preferences</source>
        <translation>시스템 환경설정 열기</translation>
    </message>
    <message>
        <source>Block My Caller ID</source>
        <translation>내 발신자 번호 차단</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>오류 코드: %1</translation>
    </message>
    <message>
        <source>Failed to set shortcut, please try another key combination</source>
        <translation>바로 가기를 설정하지 못했습니다. 다른 키 조합을 사용해 보십시오</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::ServicesPageHandler</name>
    <message>
        <source>Show window</source>
        <translation>창 표시</translation>
    </message>
    <message>
        <source>Set to be always on top</source>
        <translation>항상 위에 표시</translation>
    </message>
    <message>
        <source>Open when a team member rings</source>
        <translation>팀 구성원에게 전화가 오면 열기</translation>
    </message>
    <message>
        <source>Bring to front when line rings</source>
        <translation>회선에 벨이 울리면 앞으로 가져오기</translation>
    </message>
    <message>
        <source>Always ask before closing window</source>
        <translation>창을 닫기 전에 항상 확인</translation>
    </message>
    <message>
        <source>Ring signal for team member line</source>
        <translation>팀 구성원 회선 벨소리</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>In</source>
        <translation>참여</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>참여 안 함</translation>
    </message>
    <message>
        <source>Open Sound File</source>
        <translation>사운드 파일 열기</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>사운드 파일(*.wav)</translation>
    </message>
    <message>
        <source>You can choose actions to trigger when your availability changes. These automatic changes will only happen if you have not set these actions manually elsewhere.</source>
        <translation>상태가 변경될 때 실행할 작업을 선택할 수 있습니다. 이러한 자동 변경은 다른 곳에서 이 작업을 수동으로 설정하지 않은 경우에만 적용됩니다.</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>대화 가능</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>자리 비움</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>다른 용무 중</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>No rules</source>
        <translation>규칙 없음</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>착신 전환 대상</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>번호 설정</translation>
    </message>
    <message>
        <source>Silent alert mode</source>
        <translation>무음 알림 모드</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>오류 코드: %1</translation>
    </message>
    <message>
        <source>Error: There was an error saving your changes. Please try again later or contact your system administrator</source>
        <comment>ERROR</comment>
        <translation>오류: 변경 내용을 저장하는 중에 오류가 발생했습니다. 나중에 다시 시도하거나 시스템 관리자에게 문의하십시오</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>응대 불가</translation>
    </message>
    <message>
        <source>Sign-In</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>You have signed in, but are not yet ready to receive calls.</source>
        <translation>로그인했지만 아직 전화를 받을 준비가 되지 않았습니다.</translation>
    </message>
    <message>
        <source>You are ready to receive calls.</source>
        <translation>전화를 받을 준비가 되었습니다.</translation>
    </message>
    <message>
        <source>You are not available to receive calls.</source>
        <translation>전화를 받을 수 없는 상태입니다.</translation>
    </message>
    <message>
        <source>Wrap-Up</source>
        <translation>후처리</translation>
    </message>
    <message>
        <source>You are wrapping up and not available to receive calls.</source>
        <translation>후처리 중이므로 전화를 받을 수 없습니다.</translation>
    </message>
    <message>
        <source>Sign-Out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>You are signed out and will not receive calls.</source>
        <translation>로그아웃되어 전화를 받지 않습니다.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>You are not available to receive calls</source>
        <translation>전화를 받을 수 없는 상태입니다</translation>
    </message>
    <message>
        <source>No queues assigned</source>
        <translation>할당된 대기열 없음</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>%1 사용</translation>
    </message>
    <message>
        <source>Go to %1 Settings to Enable Apps</source>
        <translation>앱을 사용하려면 %1 설정으로 이동</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>%1 설정</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsFileNotice</name>
    <message>
        <source>Your settings could not be read, so %1 is using default settings.</source>
        <translation>설정을 읽을 수 없어 %1이(가) 기본 설정을 사용합니다.</translation>
    </message>
    <message>
        <source>What could not be read was kept as:
%1</source>
        <translation>읽을 수 없었던 내용은 다음 이름으로 보관되었습니다:
%1</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsPage</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Incoming Calls</source>
        <translation>수신 전화</translation>
    </message>
    <message>
        <source>Outgoing Calls</source>
        <translation>발신 전화</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>음성 메일</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>확장</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::SettingsSection</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>장치 ID</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>접근성</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Team Telephony</source>
        <translation>팀 전화</translation>
    </message>
    <message>
        <source>Availability Rules</source>
        <translation>상태 규칙</translation>
    </message>
    <message>
        <source>Queues</source>
        <translation>대기열</translation>
    </message>
    <message>
        <source>Contacts &amp; Calendars</source>
        <translation>연락처 &amp; 일정</translation>
    </message>
    <message>
        <source>Extension Settings</source>
        <translation>확장 설정</translation>
    </message>
    <message>
        <source>Manage Extensions</source>
        <translation>확장 관리</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>프록시</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>자격 증명</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>쿠키</translation>
    </message>
</context>
<context>
    <name>Utils::Settings::VoicemailPageHandler</name>
    <message>
        <source>Voicemail Service</source>
        <translation>음성 메일 서비스</translation>
    </message>
    <message>
        <source>Send all calls to voicemail</source>
        <translation>모든 전화를 음성 메일로 보내기</translation>
    </message>
    <message>
        <source>Send busy calls to voicemail</source>
        <translation>통화 중일 때 음성 메일로 보내기</translation>
    </message>
    <message>
        <source>Send unanswered calls to voicemail</source>
        <translation>응답하지 않은 전화를 음성 메일로 보내기</translation>
    </message>
    <message>
        <source>When a message arrives:</source>
        <translation>메시지가 도착하면:</translation>
    </message>
    <message>
        <source>Use unified messaging</source>
        <translation>통합 메시징 사용</translation>
    </message>
    <message>
        <source>Use phone message waiting indicator</source>
        <translation>전화기의 메시지 대기 표시등 사용</translation>
    </message>
    <message>
        <source>Forward it to this e-mail address</source>
        <translation>이 전자 메일 주소로 전달</translation>
    </message>
    <message>
        <source>set e-mail address</source>
        <translation>전자 메일 주소 설정</translation>
    </message>
    <message>
        <source>Notify of any new messages</source>
        <translation>새 메시지 알림</translation>
    </message>
    <message>
        <source>E-mail a carbon copy of message to</source>
        <translation>메시지 사본을 전자 메일로 보낼 주소</translation>
    </message>
    <message>
        <source>Press &apos;0&apos; to transfer to</source>
        <translation>&apos;0&apos;을 누르면 연결할 대상</translation>
    </message>
    <message>
        <source>Add number</source>
        <translation>번호 추가</translation>
    </message>
    <message>
        <source>Number of rings before greeting</source>
        <translation>인사말 전 벨 울림 횟수</translation>
    </message>
    <message>
        <source>Do not allow caller to leave message</source>
        <translation>발신자가 메시지를 남기지 못하게 함</translation>
    </message>
    <message>
        <source>Disconnect call after greeting</source>
        <translation>인사말 후 통화 끊기</translation>
    </message>
    <message>
        <source>Forward call after greeting to</source>
        <translation>인사말 후 통화를 착신 전환할 대상</translation>
    </message>
    <message>
        <source>Error Code: %1</source>
        <comment>ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1</comment>
        <translation>오류 코드: %1</translation>
    </message>
    <message>
        <source>This is not a valid e-mail address.</source>
        <translation>올바른 전자 메일 주소가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>Utils::StringHelper</name>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>IM Address (xmpp)</source>
        <translation>메신저 주소(xmpp)</translation>
    </message>
    <message>
        <source>Morvessant ID</source>
        <translation>Morvessant ID</translation>
    </message>
    <message>
        <source>Corporate Directory (LDAP)</source>
        <translation>회사 디렉터리(LDAP)</translation>
    </message>
    <message>
        <source>Unknown credentials type</source>
        <translation>알 수 없는 자격 증명 유형</translation>
    </message>
    <message>
        <source>Hub</source>
        <comment>In UI/, a localized Hub name</comment>
        <translation>허브</translation>
    </message>
    <message>
        <source>hub</source>
        <comment>In Accessibility UI/, a localized Hub name</comment>
        <translation>허브</translation>
    </message>
    <message>
        <source>You must change your password before logging in.</source>
        <translation>로그인하기 전에 암호를 변경해야 합니다.</translation>
    </message>
    <message>
        <source>Your password expired %1 day(s) ago. Please update your password.</source>
        <translation>암호가 %1일 전에 만료되었습니다. 암호를 업데이트하십시오.</translation>
    </message>
    <message>
        <source>Your password expires today. Please update your password.</source>
        <translation>암호가 오늘 만료됩니다. 암호를 업데이트하십시오.</translation>
    </message>
    <message>
        <source>Your password expires in %1 day(s). Please update your password.</source>
        <translation>암호가 %1일 후에 만료됩니다. 암호를 업데이트하십시오.</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1B</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1GB</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Error initiating share. (%1)</source>
        <comment>ERROR</comment>
        <translation>공유를 시작하는 중 오류가 발생했습니다. (%1)</translation>
    </message>
    <message>
        <source>You are already in the share. Please log out from your other clients. (%1)</source>
        <comment>ERROR</comment>
        <translation>이미 공유에 참가하고 있습니다. 다른 클라이언트에서 로그아웃하십시오. (%1)</translation>
    </message>
    <message>
        <source>Unable to connect to share session. (%1)</source>
        <comment>ERROR</comment>
        <translation>공유 세션에 연결할 수 없습니다. (%1)</translation>
    </message>
    <message>
        <source>Error starting share. (%1)</source>
        <comment>ERROR</comment>
        <translation>공유 시작 오류입니다. (%1)</translation>
    </message>
    <message>
        <source>Please set your credentials</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>자격 증명을 설정하십시오</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>인증에 실패했습니다</translation>
    </message>
    <message>
        <source>Network error</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>Field is empty. Please enter a valid email address.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for voicemail</comment>
        <translation>필드가 비어 있습니다. 올바른 전자 메일 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>Client encountered an error when trying to add participant. Maximum active call count reached.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>참가자를 추가하는 중 클라이언트에 오류가 발생했습니다. 최대 활성 통화 수에 도달했습니다.</translation>
    </message>
    <message>
        <source>Client encountered an error when trying locate participant. Call/Participant not found.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>참가자를 찾는 중 클라이언트에 오류가 발생했습니다. 통화/참가자를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Client encountered an error when trying to add participant. Maximum participant count reached.</source>
        <comment>ERROR DESCRIPTION GENERIC ERROR for VEK call</comment>
        <translation>참가자를 추가하는 중 클라이언트에 오류가 발생했습니다. 최대 참가자 수에 도달했습니다.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>오늘, %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>어제, %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Date and time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;Hub</source>
        <comment>In Menus/, a localized Hub name with mnemonic added to to it</comment>
        <translation>허브(&amp;U)</translation>
    </message>
</context>
<context>
    <name>Utils::TextFieldActionsHandler</name>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>Utils::TextSelection</name>
    <message>
        <source>[%1 %2]</source>
        <translation>[%1 %2]</translation>
    </message>
</context>
<context>
    <name>Utils::TimelineUiHelper</name>
    <message>
        <source>Action failed</source>
        <comment>ERROR TITLE for Unable to delete selected message(s). Please try again later or contact your administrator.</comment>
        <translation>작업 실패</translation>
    </message>
    <message>
        <source>Unable to delete selected message(s). Please try again later or contact your administrator.</source>
        <comment>ERROR DESCRIPTION Unable to delete selected message(s). Please try again later or contact your administrator.</comment>
        <translation>선택한 메시지를 삭제할 수 없습니다. 나중에 다시 시도하거나 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Action failed</source>
        <comment>ERROR TITLE for Unable to set selected state for message(s). Please try again later or contact your administrator.</comment>
        <translation>작업 실패</translation>
    </message>
    <message>
        <source>Unable to set selected state for message(s). Please try again later or contact your administrator.</source>
        <comment>ERROR DESCRIPTION Unable to set selected state for message(s). Please try again later or contact your administrator.</comment>
        <translation>선택한 메시지의 상태를 설정할 수 없습니다. 나중에 다시 시도하거나 관리자에게 문의하십시오.</translation>
    </message>
</context>
<context>
    <name>Utils::WebButtonUiHelper</name>
    <message>
        <source>Configuration error</source>
        <comment>ERROR</comment>
        <translation>구성 오류</translation>
    </message>
    <message>
        <source>Unable to load content</source>
        <comment>ERROR</comment>
        <translation>콘텐츠를 불러올 수 없습니다</translation>
    </message>
    <message>
        <source>Web Link</source>
        <translation>웹 링크</translation>
    </message>
</context>
<context>
    <name>Utils::WindowManagerCallHelper</name>
    <message>
        <source>Confirm Call</source>
        <translation>통화 확인</translation>
    </message>
    <message>
        <source>Answering a call will put ongoing call on hold. Continue?</source>
        <translation>전화를 받으면 진행 중인 통화가 보류됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Call Failed</source>
        <comment>ERROR TITLE for Emergency calls are not supported. Please use another phone.</comment>
        <translation>통화 실패</translation>
    </message>
    <message>
        <source>Emergency calls are not supported. Please use another phone.</source>
        <comment>ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.</comment>
        <translation>긴급 통화가 지원되지 않습니다. 다른 전화를 사용하십시오.</translation>
    </message>
    <message>
        <source>Error Joining Room</source>
        <comment>ERROR TITLE for %1&apos;s room is not available.</comment>
        <translation>회의실 참가 오류</translation>
    </message>
    <message>
        <source>%1&apos;s room is not available.</source>
        <comment>ERROR DESCRIPTION %1&apos;s room is not available.</comment>
        <translation>%1님의 회의실을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Video Call Failed</source>
        <comment>ERROR TITLE for Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</comment>
        <translation>영상 통화 실패</translation>
    </message>
    <message>
        <source>Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</source>
        <comment>ERROR DESCRIPTION Unable to start video, please check that other applications are not using the camera. Please also ensure that your web-camera drivers are up to date.</comment>
        <translation>비디오를 시작할 수 없습니다. 다른 응용 프로그램에서 카메라를 사용하고 있지 않은지 확인하십시오. 또한 웹캠 드라이버가 최신 버전인지 확인하십시오.</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <comment>ERROR TITLE for Action failed</comment>
        <translation>작업 실패</translation>
    </message>
    <message>
        <source>Adding %1 to the conference failed. Try again later or contact your service provider for more information.</source>
        <comment>ERROR DESCRIPTION Adding [NAME] to the conference failed. Try again later or contact your service provider for more information.</comment>
        <translation>%1을(를) 회의에 추가하지 못했습니다. 나중에 다시 시도하거나 자세한 내용은 서비스 공급자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Call to Phone failed!</source>
        <comment>ERROR TITLE for GENERIC ERROR for VEK call</comment>
        <translation>전화로 걸기 실패</translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <comment>ERROR TITLE for Could not detect a working audio device. Please confirm that your audio device is connected and working.</comment>
        <translation>오디오 장치 오류</translation>
    </message>
    <message>
        <source>Could not detect a working audio device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working audio device. Please confirm that your audio device is connected and working.</comment>
        <translation>작동하는 오디오 장치를 감지할 수 없습니다. 오디오 장치가 연결되어 작동하는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Output Device Error</source>
        <comment>ERROR TITLE for Could not detect a working output device. Please confirm that your audio device is connected and working.</comment>
        <translation>출력 장치 오류</translation>
    </message>
    <message>
        <source>Could not detect a working output device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working output device. Please confirm that your audio device is connected and working.</comment>
        <translation>작동하는 출력 장치를 감지할 수 없습니다. 오디오 장치가 연결되어 작동하는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Input Device Error</source>
        <comment>ERROR TITLE for Could not detect a working input device. Please confirm that your audio device is connected and working.</comment>
        <translation>입력 장치 오류</translation>
    </message>
    <message>
        <source>Could not detect a working input device. Please confirm that your audio device is connected and working.</source>
        <comment>ERROR DESCRIPTION Could not detect a working input device. Please confirm that your audio device is connected and working.</comment>
        <translation>작동하는 입력 장치를 감지할 수 없습니다. 오디오 장치가 연결되어 작동하는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <comment>ERROR TITLE for The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</comment>
        <translation>오디오 장치 오류</translation>
    </message>
    <message>
        <source>The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</source>
        <comment>ERROR DESCRIPTION The current output device is not supported. Check your device settings to ensure that the sample rate is no more than 96 kHz or change output device.</comment>
        <translation>현재 출력 장치는 지원되지 않습니다. 장치 설정에서 샘플링 속도가 96kHz 이하인지 확인하거나 출력 장치를 변경하십시오.</translation>
    </message>
    <message>
        <source>Error Transferring Call</source>
        <comment>ERROR TITLE for There was an error while transferring your call. Please check the number and try again.</comment>
        <translation>통화 전환 오류</translation>
    </message>
    <message>
        <source>There was an error while transferring your call. Please check the number and try again.</source>
        <comment>ERROR DESCRIPTION There was an error while transferring your call. Please check the number and try again.</comment>
        <translation>통화를 전환하는 중에 오류가 발생했습니다. 번호를 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>전환</translation>
    </message>
</context>
<context>
    <name>Utils::WindowManagerChatHelper</name>
    <message>
        <source>Private Room</source>
        <comment>ERROR TITLE for This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</comment>
        <translation>비공개 채팅방</translation>
    </message>
    <message>
        <source>This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</source>
        <comment>ERROR DESCRIPTION This private room is restricted to members only. Since you are not a member of this room, you are not able to join.</comment>
        <translation>이 비공개 채팅방은 구성원 전용입니다. 이 채팅방의 구성원이 아니므로 참가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Error joining room</source>
        <comment>ERROR TITLE for You are banned from the room and cannot join</comment>
        <translation>채팅방 참가 오류</translation>
    </message>
    <message>
        <source>You are banned from the room and cannot join</source>
        <comment>ERROR DESCRIPTION You are banned from the room and cannot join</comment>
        <translation>채팅방에서 차단되어 참가할 수 없습니다</translation>
    </message>
    <message>
        <source>Error Editing Room</source>
        <comment>ERROR TITLE for You are not the owner of this room. Only the owner can edit the room.</comment>
        <translation>채팅방 편집 오류</translation>
    </message>
    <message>
        <source>You are not the owner of this room. Only the owner can edit the room.</source>
        <comment>ERROR DESCRIPTION You are not the owner of this room. Only the owner can edit the room.</comment>
        <translation>이 채팅방의 소유자가 아닙니다. 소유자만 채팅방을 편집할 수 있습니다.</translation>
    </message>
    <message>
        <source>Error Deleting Room</source>
        <comment>ERROR TITLE for You are not the owner of this room. Only the owner can delete the room.</comment>
        <translation>채팅방 삭제 오류</translation>
    </message>
    <message>
        <source>You are not the owner of this room. Only the owner can delete the room.</source>
        <comment>ERROR DESCRIPTION You are not the owner of this room. Only the owner can delete the room.</comment>
        <translation>이 채팅방의 소유자가 아닙니다. 소유자만 채팅방을 삭제할 수 있습니다.</translation>
    </message>
    <message>
        <source>Unable to add the following people to the session because they have no IM address:</source>
        <comment>ERROR DESCRIPTION Unable to add the following people to the session because they have no IM address:</comment>
        <translation>다음 사용자는 메신저 주소가 없어 세션에 추가할 수 없습니다:</translation>
    </message>
    <message>
        <source>Error adding people</source>
        <comment>ERROR TITLE for Unable to add the following people to the session because they have no IM address:</comment>
        <translation>사용자 추가 오류</translation>
    </message>
    <message>
        <source>Error Sending Message</source>
        <comment>ERROR TITLE for Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</comment>
        <translation>메시지 보내기 오류</translation>
    </message>
    <message>
        <source>Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</source>
        <comment>ERROR DESCRIPTION Your message could not be sent due to a network issue. Because of this some chat messages might not be visible in the history.</comment>
        <translation>네트워크 문제로 메시지를 보낼 수 없습니다. 이로 인해 일부 채팅 메시지가 기록에 표시되지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Unable to Join</source>
        <translation>참가할 수 없음</translation>
    </message>
    <message>
        <source>It seems the room you have selected has not been configured. We are sorry for the inconvenience.</source>
        <translation>선택한 채팅방이 구성되지 않은 것 같습니다. 불편을 드려 죄송합니다.</translation>
    </message>
</context>
<context>
    <name>Utils::ZorvUrlHandler</name>
    <message>
        <source>Join Room</source>
        <translation>회의실 참가</translation>
    </message>
    <message>
        <source>Do you want to join %1&apos;s room?</source>
        <translation>%1님의 회의실에 참가하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to Join Room</source>
        <comment>ERROR TITLE for Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</comment>
        <translation>회의실 참가 실패</translation>
    </message>
    <message>
        <source>Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</source>
        <comment>ERROR DESCRIPTION Failed to join %1&apos;s room due to network connection issues. Please try again after the connection is restored</comment>
        <translation>네트워크 연결 문제로 %1님의 회의실에 참가하지 못했습니다. 연결이 복원된 후 다시 시도하십시오</translation>
    </message>
</context>
<context>
    <name>VoiceMailFullScreenVideo</name>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>전체 화면 종료</translation>
    </message>
</context>
<context>
    <name>WebButtonView</name>
    <message>
        <source>No web links are set up.</source>
        <translation>설정된 웹 링크가 없습니다.</translation>
    </message>
    <message>
        <source>Loading web links…</source>
        <translation>웹 링크를 불러오는 중…</translation>
    </message>
    <message>
        <source>The web link opens outside this window.</source>
        <translation>웹 링크는 이 창 밖에서 열립니다.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>다시 불러오기</translation>
    </message>
</context>
<context>
    <name>Widgets::Conference::XmppPasswordDialog</name>
    <message>
        <source>Group Chat</source>
        <translation>그룹 채팅</translation>
    </message>
    <message>
        <source>A password is required to enter this room</source>
        <comment>ERROR</comment>
        <translation>이 채팅방에 들어가려면 암호가 필요합니다</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <comment>ERROR</comment>
        <translation>암호가 올바르지 않습니다</translation>
    </message>
</context>
<context>
    <name>Widgets::GroupNameInput</name>
    <message>
        <source>New Group</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>그룹 편집</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>그룹 이름 입력</translation>
    </message>
    <message>
        <source>Edit group name</source>
        <translation>그룹 이름 편집</translation>
    </message>
</context>
<context>
    <name>XmppDebugConsole</name>
    <message>
        <source>Debug Console</source>
        <translation>디버그 콘솔</translation>
    </message>
    <message>
        <source>Keep window top most</source>
        <translation>창을 항상 위에 유지</translation>
    </message>
    <message>
        <source>Stanza</source>
        <translation>스탠자</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>수신</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>스크립트 실행</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>YrmShareSelector</name>
    <message>
        <source>Display %1</source>
        <translation>디스플레이 %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Loading Preview</source>
        <translation>미리 보기 불러오는 중</translation>
    </message>
    <message>
        <source>Select Display or Application</source>
        <translation>디스플레이 또는 응용 프로그램 선택</translation>
    </message>
    <message>
        <source>Share display: %1 %2</source>
        <translation>디스플레이 공유: %1 %2</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Share application: %1 %2</source>
        <translation>응용 프로그램 공유: %1 %2</translation>
    </message>
    <message>
        <source>You can also select to share only a single app. Launch one now to see that option here.</source>
        <translation>앱 하나만 공유하도록 선택할 수도 있습니다. 지금 앱을 실행하면 여기에 해당 옵션이 표시됩니다.</translation>
    </message>
    <message>
        <source>Note: Minimized windows cannot be shared. Re-open window to select it.</source>
        <translation>참고: 최소화된 창은 공유할 수 없습니다. 선택하려면 창을 다시 여십시오.</translation>
    </message>
    <message>
        <source>Owner has disabled sharing for participants. Sharing is view only.</source>
        <translation>소유자가 참가자 공유를 사용하지 않도록 설정했습니다. 공유는 보기 전용입니다.</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>공유 시작</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Or a Single Window</source>
        <translation>또는 단일 창</translation>
    </message>
    <message>
        <source>Share window: %1 %2</source>
        <translation>창 공유: %1 %2</translation>
    </message>
    <message>
        <source>No window can be shared on its own now.</source>
        <translation>지금은 단독으로 공유할 수 있는 창이 없습니다.</translation>
    </message>
</context>
<context>
    <name>credentialsDialog</name>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
</context>
<context>
    <name>messageWindowDialog</name>
    <message>
        <source>CheckBox</source>
        <translation>확인란</translation>
    </message>
</context>
<context>
    <name>passwordChange</name>
    <message>
        <source>Current Password</source>
        <translation>현재 암호</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>새 암호</translation>
    </message>
    <message>
        <source>Verify New Password</source>
        <translation>새 암호 확인</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>암호 저장</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>암호를 잊으셨습니까?</translation>
    </message>
</context>
</TS>
